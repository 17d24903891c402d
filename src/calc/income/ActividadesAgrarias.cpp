#include "calc/income/ActividadesAgrarias.h"

#include "calc/common/ContextoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/income/ActividadesInt.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vex::calc {

using actividades::Importes;
using actividades::contador;
using actividades::titular;

namespace {

const QString kTablaAgrarias = QStringLiteral("Actividades Agrarias");
// Sheet 16: the agricultural detail from box 451 to box 2031, whose
// activity's holder (box 905) tells the slot's own line is taken.
constexpr actividades::HojaActividades kHojaAgrarias{16, 451, 2031, 901, 905};
constexpr int kEntradas = 21;

// The product entries e = 0..20: the product number and, for a split product,
// the land ("Propias" own, "Arrendadas" leased).
struct Entrada {
    int producto;
    const char* tierra;  // "" for an entry of its own
};
constexpr Entrada kEntrada[kEntradas] = {
    {1, ""},  {2, "Propias"}, {2, "Arrendadas"}, {3, ""},  {4, ""},  {5, ""},  {6, "Propias"},
    {6, "Arrendadas"}, {7, ""}, {8, ""}, {9, "Propias"}, {9, "Arrendadas"}, {10, ""}, {11, ""},
    {12, "Propias"}, {12, "Arrendadas"}, {13, "Propias"}, {13, "Arrendadas"}, {14, ""}, {15, ""}, {16, ""}};

QString campo(const Entrada& en, const char* clase) {
    return QStringLiteral("P%1_%2%3").arg(en.producto).arg(QString::fromLatin1(clase), QString::fromLatin1(en.tierra));
}

// Groups of the entries.
constexpr int kGanado[] = {0, 3, 5, 8, 12, 20};
constexpr int kPropias[] = {1, 6, 10, 14, 16, 4, 9, 13, 18};
constexpr int kArrendadas[] = {2, 7, 11, 15, 17};
constexpr int kP15 = 19;

// Elements of the vector.
constexpr int kIngreso = 0, kIndice = 30, kRendimiento = 60;
constexpr int kForestal = 85, kSumaRendimientos = 86, kAmortizacion = 87, kPrevio = 89, kMediosAjenos = 90,
              kTrasMediosAjenos = 92, kPersonal = 93, kTrasPersonal = 95, kPiensos = 96, kTrasPiensos = 98,
              kPequenaEmpresaRed = 99, kCorriente = 100, kTrasGeneral = 102, kOpcional = 103,
              kExtraordinarios = 104, kJovenes = 105, kReduccionJovenes = 106, kGeneral = 107, kNeto = 110,
              kParticipacion = 111, kGasoleoPropias = 112, kGasoleoArrendadas = 113, kTrasArrendadas = 115,
              kAmortPropias = 116, kAmortArrendadas = 117, kAmortGanado = 119, kGasoleoGanado = 120,
              kArrendadasIndice = 121, kPequenaEmpresa = 122, kEcologica = 123, kRetencionesEntidad = 126,
              kPlasticosPropias = 127, kPlasticosArrendadas = 128, kPlasticosGanado = 129, kReduccionGeneral = 130,
              kEnergia = 131, kCatastrofe = 132;

// The forestry activities of the activity key (its first digit): «Actividad
// forestal susceptible de estar incluida en el R.E.A.G.P.», «Otros trabajos
// actividad forestal excluidos del R.E.A.G.P.» and «Cedente en las
// actividades forestales en régimen de aparcería».
constexpr int kClavesForestales[] = {2, 6, 8};
// Of those, the forestry exploitations themselves (keys 2 and 8), which
// deduct no amortisation and take no index but the forestry one (below).
constexpr int kClavesExplotacionForestal[] = {2, 8};
// The grantor's share in sharecropping (keys 7 and 8), which never takes the
// index for means of others (the 2024 modules Order, annex I, instrucción
// 2.3.a: "salvo en los casos de aparcería y figuras similares"; the agency's
// 2024 manual, Parte 1, p. 606).
constexpr int kClavesAparceria[] = {7, 8};

template <std::size_t N>
bool claveEntre(const Fila& f, const int (&claves)[N]) {
    const QString clave = f.texto(QStringLiteral("ClaveActividad")).trimmed();
    if (clave.isEmpty() || !clave[0].isDigit()) return false;
    const int digito = clave[0].digitValue();
    for (int k : claves)
        if (digito == k) return true;
    return false;
}

bool claveForestal(const Fila& f) { return claveEntre(f, kClavesForestales); }

// The boxes of the product indices of the detail (P1..P16).
constexpr int kCasillaIndice[17] = {0,    1249, 1250, 1251, 1252, 1253, 1254, 1255, 1256,
                                    1257, 1258, 1259, 1260, 1261, 2029, 2030, 2031};

// A forestry exploitation deducts no amortisation (the 2024 modules Order,
// annex I, instrucción 2.2: "Cuando se trate de actividades forestales, para
// el cálculo del rendimiento neto minorado no se deducirán las
// amortizaciones"), nor the diesel and fertilisers, whose reductions its
// disposición adicional tercera grants to "las actividades agrícolas y
// ganaderas", and takes no index but its own (instrucción 2.3.h: "A las
// actividades forestales únicamente le será aplicable el índice señalado en
// la letra h)"); the agency's 2024 manual, Parte 1, pp. 591, 601-604, 609.
void soloIndiceForestal(std::vector<Moneda>& v) {
    for (int i : {kAmortPropias, kAmortArrendadas, kAmortGanado, kAmortizacion, kGasoleoPropias, kGasoleoArrendadas,
                  kGasoleoGanado, kPlasticosPropias, kPlasticosArrendadas, kPlasticosGanado, kMediosAjenos, kPersonal,
                  kPiensos, kArrendadasIndice, kPequenaEmpresa, kEcologica, kEnergia})
        v[i] = Moneda();
}

}  // namespace

std::vector<Moneda> ImportesAgrariosFila(const EstadoCalculo& e, const Fila& fila) {
    const ParametrosAgrarios& p = e.Constantes.importes->actividades.agrarias;
    const Importes importe(fila, kTablaAgrarias);
    std::vector<Moneda> v(ElementosAgrarios);
    for (int i = 0; i < kEntradas; ++i) {
        v[kIngreso + i] = importe(campo(kEntrada[i], "Ingreso"));
        v[kIndice + i] = importe(campo(kEntrada[i], "Indice"));
        v[kRendimiento + i] = importe(campo(kEntrada[i], "Rendimiento"));
    }
    const bool forestal = !v[kIngreso + 4].esCero() || !v[kIngreso + 9].esCero();
    if (fila.si(QStringLiteral("ActividadForestal")) && forestal) v[kForestal] = p.indiceForestal;
    v[kAmortPropias] = importe("AmortizacionTierrasPropias");
    v[kAmortArrendadas] = importe("AmortizacionArrendadas");
    v[kAmortGanado] = importe("AmortizacionGanaderas");
    v[kAmortizacion] = v[kAmortPropias] + v[kAmortArrendadas] + v[kAmortGanado];
    if (!importe("ProduccionAjenos").esCero() && !claveEntre(fila, kClavesAparceria)) v[kMediosAjenos] = p.mediosAjenos;
    v[kPersonal] = importe("PersonalAsalariado");
    v[kPiensos] = importe("PiensosAdquiridos");
    if (fila.si(QStringLiteral("Reduccion"))) v[kOpcional] = p.reduccionOpcional;
    v[kExtraordinarios] = importe("GastosExtraordinarios");
    if (fila.si(QStringLiteral("AgricultoresJovenes"))) v[kJovenes] = p.jovenes;
    v[kGeneral] = p.reduccionGeneral;
    v[kParticipacion] = importe("PorcentajeParticipacion");
    v[kGasoleoPropias] = importe("GasoleoTierrasPropias");
    v[kGasoleoArrendadas] = importe("GasoleoArrendadas");
    v[kGasoleoGanado] = importe("GasoleoGanaderas");
    bool arrendadas = false;
    for (int i : kArrendadas) arrendadas = arrendadas || !v[kIngreso + i].esCero();
    if (arrendadas) v[kArrendadasIndice] = p.tierrasArrendadas;
    // A forestry activity takes no index but its own (the 2024 modules
    // Order, annex I, instrucción 2.3.h: "A las actividades forestales
    // únicamente le será aplicable el índice señalado en la letra h)").
    if (fila.si(QStringLiteral("PequeñaEmpresa")) && !claveForestal(fila)) v[kPequenaEmpresa] = p.indicePequenaEmpresa;
    if (fila.si(QStringLiteral("ActividadEcologica"))) v[kEcologica] = p.indiceEcologica;
    v[kPlasticosPropias] = importe("PlasticosTierrasPropias");
    v[kPlasticosArrendadas] = importe("PlasticosArrendadas");
    v[kPlasticosGanado] = importe("PlasticosGanaderas");
    v[kEnergia] = importe("PorCultivoEnergia");
    if (claveEntre(fila, kClavesExplotacionForestal)) soloIndiceForestal(v);
    // Catastrophes: the indicator (1 a share of the yield), or the amount
    // typed when there is one.
    const QString dana = fila.texto(QStringLiteral("IndicadorDANA")).trimmed();
    if (!dana.isEmpty() && dana[0].isDigit() && dana[0].digitValue() > 0) {
        v[kCatastrofe] = dana[0].digitValue();
        const Moneda importeDana = importe("ReduccionDANA");
        if (importeDana > 0) v[kCatastrofe] = importeDana;
    }
    return v;
}

namespace {

// The yield of one agrarian row (elements v), in the order of its steps.
class RendimientoAgrario {
public:
    RendimientoAgrario(const EstadoCalculo& estado, int slotFila, double coeficiente, std::vector<Moneda>& elementos,
                       const PersonaFila& titularFila)
        : e(estado),
          p(estado.Constantes.importes->actividades.agrarias),
          slot(slotFila),
          k(coeficiente),
          v(elementos),
          titular(titularFila),
          corriente(elementos[kCorriente]) {}

    // Steps 1 to 6: the rendimiento neto minorado (element 89).
    void minorado() {
        parteYGrupos();
        amortizacionGrupos();
        rendimientoPrevio();
    }

    void calcular() {
        minorado();
        mediosAjenosOPersonal();
        piensosYPersonalGanado();
        tierrasArrendadas();
        agriculturaEcologica();
        otrosGruposYEnergia();
        pequenaEmpresa();
        forestalYReduccionGeneral();
        catastrofes();
        jovenesYNeto();
    }

private:
    static Moneda r2(double x) { return Redondear2(x); }

    // 1-3. The share, the sum of the yields and the groups.
    void parteYGrupos() {
        for (int i = 0; i < kEntradas; ++i) {
            v[kIngreso + i] = r2(v[kIngreso + i] * k);
            v[kRendimiento + i] = r2(v[kRendimiento + i] * k);
            if (v[kRendimiento + i].esCero()) v[kIndice + i] = Moneda();
        }
        v[kAmortizacion] = r2(v[kAmortizacion] * k);
        v[kExtraordinarios] = r2(v[kExtraordinarios] * k);
        for (int i = 0; i < kEntradas; ++i) v[kSumaRendimientos] += v[kRendimiento + i];
        for (int i : kGanado) ganado += v[kRendimiento + i];
        for (int i : kPropias) propias += v[kRendimiento + i];
        for (int i : kArrendadas) arrendadas += v[kRendimiento + i];
        p15 = v[kRendimiento + kP15];
        for (int i : {kAmortPropias, kAmortArrendadas, kAmortGanado}) v[i] = r2(v[i] * k);
        for (int i : {kGasoleoPropias, kGasoleoArrendadas, kGasoleoGanado}) v[i] = r2(v[i] * k * p.gasoleo);
        for (int i : {kPlasticosPropias, kPlasticosArrendadas, kPlasticosGanado}) v[i] = r2(v[i] * k * p.plasticos);
    }

    // 4. Amortisation, diesel and plastics of each group; negative livestock
    // and P15 groups go straight into the running yield.
    void amortizacionGrupos() {
        propias -= v[kAmortPropias] + v[kGasoleoPropias] + v[kPlasticosPropias];
        arrendadas -= v[kAmortArrendadas] + v[kGasoleoArrendadas] + v[kPlasticosArrendadas];
        ganado -= v[kAmortGanado] + v[kGasoleoGanado] + v[kPlasticosGanado];
        if (arrendadas < 0) v[kArrendadasIndice] = Moneda();
        ganadoInicial = ganado;
        if (ganado < 0) {
            corriente += ganado;
            ganado = Moneda();
        }
        if (p15 < 0) {
            corriente += p15;
            p15 = Moneda();
        }
    }

    // 5-6. Yield before the indices; a forestry activity takes no other index.
    void rendimientoPrevio() {
        v[kPrevio] = v[kSumaRendimientos] - v[kAmortizacion] - v[kGasoleoPropias] - v[kGasoleoArrendadas] -
                     v[kGasoleoGanado] - v[kPlasticosPropias] - v[kPlasticosArrendadas] - v[kPlasticosGanado];
        if (!v[kForestal].esCero())
            v[kMediosAjenos] = v[kPersonal] = v[kPiensos] = v[kPequenaEmpresa] = Moneda();
    }

    // 7-8. Means of others, or else personnel, on the land; the own-land
    // group enters the running yield exactly once. A yield that the index
    // for means of others reduced takes no personnel index on its livestock
    // or services either (the 2024 modules Order, annex I, instrucción
    // 2.3.b; the agency's 2024 manual, Parte 1, p. 607: "no se aplicará este
    // índice cuando el rendimiento de la actividad hubiera sido objeto de
    // reducción por efecto del índice 1").
    void mediosAjenosOPersonal() {
        bool propiasSumadas = false;
        if (v[kMediosAjenos] > 0 && v[kPrevio] > 0) {
            if (propias + arrendadas > 0) v[kPersonal] = Moneda();
            propias = r2(propias * p.mediosAjenos);
            arrendadas = r2(arrendadas * p.mediosAjenos);
            v[kTrasMediosAjenos] += arrendadas + propias;
            if (propias > 0) {
                corriente += propias;
                propiasSumadas = true;
            }
        } else if (v[kPersonal] > 0 && v[kPrevio] > 0) {
            arrendadas = r2(arrendadas * v[kPersonal]);
            propias = r2(propias * v[kPersonal]);
            p15 = r2(p15 * v[kPersonal]);
            v[kTrasPersonal] += arrendadas + propias + p15;
            corriente += propias;
            propiasSumadas = true;
            p15Ajustado = true;
        }
        if (!propiasSumadas) corriente += propias;
    }

    // 9-10. Feed and personnel on the livestock.
    void piensosYPersonalGanado() {
        if (v[kPrevio] < 0) v[kPersonal] = Moneda();
        if (v[kPiensos] > 0 && v[kPrevio] > 0) {
            if (v[kPersonal] > 0) {
                ganado = r2(ganado * v[kPersonal]);
                v[kTrasPersonal] += ganado;
            }
            ganado = r2(ganado * v[kPiensos]);
            v[kTrasPiensos] += ganado;
        } else if (v[kPersonal] > 0) {
            ganado = r2(ganado * v[kPersonal]);
            if (!p15Ajustado) {
                p15 = r2(p15 * v[kPersonal]);
                v[kTrasPersonal] += p15;
            }
            v[kTrasPersonal] += ganado;
        }
    }

    // 11. Leased land.
    void tierrasArrendadas() {
        if (!v[kArrendadasIndice].esCero() && arrendadas > 0) {
            arrendadas = r2(arrendadas * v[kArrendadasIndice]);
            v[kTrasArrendadas] += arrendadas;
        }
    }

    // 12. Organic farming, on the whole land and the livestock. The indices
    // apply one after another, each on the yield the ones before rectified
    // (the 2024 modules Order, annex I, instrucción 2.3, fase 3: "sobre el
    // rendimiento neto minorado o, en su caso, sobre el rectificado por
    // aplicación de los mismos"): the land's part is kept for the next one.
    void agriculturaEcologica() {
        if (arrendadas + propias + ganadoInicial > 0 && v[kEcologica] > 0) {
            ecologicaTierras = r2(arrendadas * p.reduccionEcologica) + r2(propias * p.reduccionEcologica);
            v[kEcologica] = ecologicaTierras + r2(ganado * p.reduccionEcologica);
            corriente -= v[kEcologica];
        } else {
            v[kEcologica] = Moneda();
        }
    }

    // 13-14. The other groups; crops on land irrigated by electricity, their
    // share of the land's yield as the organic index left it.
    void otrosGruposYEnergia() {
        corriente += arrendadas + ganado + p15;
        if (v[kEnergia] > 0 && (!arrendadas.esCero() || !propias.esCero()) && arrendadas + propias > 0) {
            const Moneda s = r2((arrendadas + propias - ecologicaTierras) * v[kEnergia] / 100);
            corriente -= r2(s * p.reduccionEnergia);
            v[kEnergia] = p.indiceEnergia;
        } else {
            v[kEnergia] = Moneda();
        }
    }

    // 15. Small company: the index goes by the sum of the rendimientos
    // netos minorados of the holder's agrarian and livestock activities,
    // and applies when it does not exceed the maximum (the 2024 modules
    // Order, annex I, instrucción 2.3.g: "Cuando el rendimiento neto minorado
    // no supere 9.447,91 euros anuales"; the agency's 2024 manual, chapter
    // 9, index 7: "la suma de los rendimientos netos minorados del conjunto
    // de las actividades agrícolas y ganaderas desarrolladas por el
    // contribuyente").
    void pequenaEmpresa() {
        const int persona = titular == Persona::Conyuge ? 2 : 1;
        const bool pequena = v[kJovenes].esCero() && !v[kPequenaEmpresa].esCero() &&
                             ((v[kPrevio] > 0 && minoradoTitular() <= p.pequenaEmpresaMaximo) ||
                              (e.TotalesPersona[persona].Casilla556 > 0 && v[kPrevio] < 0));
        if (pequena) {
            v[kPequenaEmpresaRed] = r2(corriente * p.reduccionPequenaEmpresa);
            corriente = r2(corriente * p.indicePequenaEmpresa);
        } else {
            v[kPequenaEmpresa] = Moneda();
        }
    }

    // 16-17. Forestry; the general reduction.
    void forestalYReduccionGeneral() {
        if (corriente > 0 && v[kForestal] > 0) {
            v[kForestal] = r2(corriente * p.reduccionForestal);
            corriente -= v[kForestal];
        }
        v[kReduccionGeneral] = corriente > 0 ? r2(corriente * v[kGeneral]) : Moneda();
        v[kTrasGeneral] = corriente - v[kReduccionGeneral];
    }

    // 18. Catastrophes: 1 is a share of the yield, any other value an
    // amount; never more than the yield, nor below nothing.
    void catastrofes() {
        if (v[kCatastrofe] > 0) {
            if (v[kCatastrofe] == 1) v[kCatastrofe] = r2(v[kTrasGeneral] * p.reduccionDana);
            const Moneda tope = v[kTrasGeneral] > 0 ? v[kTrasGeneral] : Moneda();
            if (v[kCatastrofe] > tope) v[kCatastrofe] = tope;
        }
    }

    // 19-20. Young farmers; the net yield and the optional reduction.
    void jovenesYNeto() {
        if (v[kJovenes] > 0 && v[kTrasGeneral] > 0) v[kReduccionJovenes] = r2(v[kJovenes] * v[kTrasGeneral]);
        v[kNeto] = v[kTrasGeneral] - v[kExtraordinarios] - v[kReduccionJovenes] - v[kCatastrofe];
        v[kOpcional] = r2(v[kOpcional] * v[kNeto]);
        v[kNeto] -= v[kOpcional];
    }

    // The holder's sum in the slot (EstadoCalculo::MinoradosAgrarios); the
    // row's own minorado when the rows were not summed beforehand.
    Moneda minoradoTitular() const {
        const auto suma = e.MinoradosAgrarios.find({slot, titular.letra()});
        return suma != e.MinoradosAgrarios.end() ? suma->second : v[kPrevio];
    }

    const EstadoCalculo& e;
    const ParametrosAgrarios& p;
    const int slot;
    const double k;
    std::vector<Moneda>& v;
    const PersonaFila& titular;
    Moneda& corriente;  // the running yield
    // The groups' yields.
    Moneda ganado;
    Moneda propias;
    Moneda arrendadas;
    Moneda p15;
    Moneda ganadoInicial;  // T: the livestock group after its amortisation, diesel and plastics
    Moneda ecologicaTierras;  // what the organic index took off the land's groups
    bool p15Ajustado = false;
};

}  // namespace

void RendimientoAgrarioGanadero(const EstadoCalculo& e, int slot, double k, std::vector<Moneda>& v,
                                const PersonaFila& titular) {
    RendimientoAgrario(e, slot, k, v, titular).calcular();
}

Moneda MinoradoAgrario(const EstadoCalculo& e, double k, std::vector<Moneda> v) {
    const PersonaFila nadie;
    RendimientoAgrario(e, 0, k, v, nadie).minorado();
    return v[kPrevio];
}

namespace {

// One agrarian row into its slot, its detail and its entity, in the order of
// its steps.
class AgrariaFila {
public:
    AgrariaFila(ContextoCalculo& contexto, const Fila& filaActividad, int& slotFila, double coeficiente,
                std::vector<Moneda>& elementos)
        : ctx(contexto),
          e(contexto.estado),
          t(contexto.estado.Casillas),
          fila(filaActividad),
          slot(slotFila),
          k(coeficiente),
          v(elementos),
          importe(filaActividad, kTablaAgrarias),
          letra(titular(filaActividad)) {}

    void calcular() {
        rendimiento();
        sumasMiembro();
        productos();
        if (entidad && e.CalcularEntidades == 0) {
            entidadAtribucion();
            return;
        }
        c(121) += v[kNeto];
        lineaDetalle();
        cabeceraDetalle();
        importesDetalle();
        indicesDetalle();
    }

private:
    Moneda& c(int casilla) { return t(casilla, slot); }
    Moneda& d(int casilla) { return t(casilla, destino); }
    void siVacia(int casilla, Moneda valor) {
        if (d(casilla).esCero()) d(casilla) = valor;
    }

    // The row's own yield, or the net that its entity gives; withholdings
    // and instalments.
    void rendimiento() {
        participacion = importe("PorcentajeParticipacion");
        entidad = participacion > 0;
        Moneda retenciones, pagos;
        if (!entidad) {
            retenciones = importe.parte("Retencion", k);
            pagos = importe.parte("PagosFraccionados", k);
            RendimientoAgrarioGanadero(e, slot, k, v, letra);
        } else {
            pagos = importe("PagosFraccionadosAtri");
            v[kRetencionesEntidad] = importe("RetencionesAtribucion");
            v[kTrasGeneral] = importe("NetoAtribucion");
            if (v[kTrasGeneral] > 0) c(1438) += v[kTrasGeneral];
            v[kOpcional] = Redondear2(v[kOpcional] * v[kTrasGeneral]);
            v[kNeto] = v[kTrasGeneral] - v[kOpcional];
        }
        actividades::limitarReduccionIrregular(e, slot, fila, kTablaAgrarias, QStringLiteral("Reduccion"), v[kOpcional],
                                               v[kNeto]);
        if (!v[kCorriente].esCero()) c(199) = 1;
        c(92) += retenciones;
        c(903) += retenciones;
        c(96) += pagos;
    }

    // Member sums.
    void sumasMiembro() {
        const int m = PosicionMiembro(e, slot, letra);
        c(2818) += v[kOpcional];
        // For the duty to file, a kind art. 96 LIRPF does not list.
        AnotarRentaObligacion(e, slot, letra, ClaseRentaObligacion::Otra, v[kNeto] + v[kOpcional]);
        if (m > 0) {
            e.ConActividadMiembro(m, slot) = true;
            e.RendimientoActividadMiembro(m, slot) += v[kNeto] + v[kOpcional];
            e.RendimientoActividadTotalMiembro(m, slot) += v[kNeto] + v[kOpcional];
            e.RendimientoReducidoMiembro(m, slot) += v[kNeto];
            e.ReduccionActividadMiembro(m, slot) += v[kOpcional];
        }
    }

    // DetalleAgrarias: income and yield of P1..P16, own and leased together.
    void productos() {
        for (int i = 0; i < kEntradas; ++i) {
            ingreso[kEntrada[i].producto] += v[kIngreso + i];
            rendimientos[kEntrada[i].producto] += v[kRendimiento + i];
            total += v[kIngreso + i];
        }
        c(14) += total;
    }

    // An entity's row goes to the entity's block or line.
    void entidadAtribucion() {
        int linea = slot;
        QString nif = fila.texto(QStringLiteral("NIF"));
        ctx.trabajadores.capital->RegistrarEntidadAtribucion(
            ctx, linea, slot, fila.texto(QStringLiteral("Perceptor")), nif,
            participacion, QStringLiteral("A"), v, QStringLiteral("No"), fila);
        slot = linea;
    }

    // The slot's first activity in its own boxes, any further one as an
    // annex line.
    void lineaDetalle() {
        destino = actividades::lineaActividad(t, slot, kHojaAgrarias);
    }

    // The activity's key, row, cash criterion and holder.
    void cabeceraDetalle() {
        const QString clave = fila.texto(QStringLiteral("ClaveActividad")).trimmed();
        if (clave.isEmpty() || !clave[0].isDigit())
            DetenerPorColumna(fila, kTablaAgrarias, QStringLiteral("ClaveActividad"),
                              clave.isEmpty() ? QStringLiteral("está vacía")
                                              : QStringLiteral("tiene «%1», que no es ninguna de las de su lista").arg(clave),
                              QStringLiteral("elija la clave de la actividad en esa pantalla"));
        d(989) = clave[0].digitValue();
        d(990) = contador(fila);
        if (fila.si(QStringLiteral("CriterioCobrosPagos"))) d(994) = 1;
        d(905) = actividades::codigoTitular(e, slot, letra, kTablaAgrarias, fila);
    }

    // The products, the indices applied and the yields of the detail.
    void importesDetalle() {
        d(451) += total;
        for (int n = 1; n <= 16; ++n) {
            const int ci = n <= 13 ? 906 + 2 * (n - 1) : 2021 + 2 * (n - 14);
            d(ci) += ingreso[n];
            d(ci + 1) += rendimientos[n];
        }
        d(932) += v[kSumaRendimientos];
        d(933) += v[kGasoleoPropias] + v[kGasoleoArrendadas] + v[kGasoleoGanado];
        d(934) += v[kPlasticosPropias] + v[kPlasticosArrendadas] + v[kPlasticosGanado];
        d(935) += v[kAmortizacion];
        d(936) += v[kPrevio];
        siVacia(937, v[kMediosAjenos]);
        siVacia(938, v[kPersonal]);
        siVacia(939, v[kArrendadasIndice]);
        siVacia(940, v[kPiensos]);
        if (v[kEcologica] > 0) siVacia(941, e.Constantes.importes->actividades.agrarias.indiceEcologica);
        if (v[kEnergia] > 0) siVacia(988, e.Constantes.importes->actividades.agrarias.indiceEnergia);
        siVacia(942, v[kPequenaEmpresa]);
        if (v[kForestal] > 0) siVacia(943, e.Constantes.importes->actividades.agrarias.indiceForestal);
        d(944) += v[kTrasGeneral] + v[kReduccionGeneral];
        d(945) += v[kReduccionGeneral];
        d(946) += v[kTrasGeneral] - v[kCatastrofe];
        d(947) += v[kReduccionJovenes];
        d(948) += v[kExtraordinarios];
        d(949) += v[kTrasGeneral] - v[kExtraordinarios] - v[kReduccionJovenes] - v[kCatastrofe];
        d(950) += v[kOpcional];
        d(904) += v[kNeto];
        d(899) = v[kCatastrofe];
    }

    // The index of each product with income; a split product whose two
    // lands have different indices shows 99.
    void indicesDetalle() {
        for (int i = 0; i < kEntradas; ++i) {
            if (v[kIngreso + i].esCero()) continue;
            d(kCasillaIndice[kEntrada[i].producto]) = v[kIndice + i];
        }
        for (int i = 0; i < kEntradas; ++i) {
            if (QLatin1String(kEntrada[i].tierra) != QLatin1String("Propias")) continue;
            const Moneda propia = v[kIndice + i], arrendada = v[kIndice + i + 1];
            if (!v[kIngreso + i].esCero() && !v[kIngreso + i + 1].esCero() && !propia.esCero() && !arrendada.esCero() &&
                propia != arrendada)
                d(kCasillaIndice[kEntrada[i].producto]) = 99;
        }
    }

    ContextoCalculo& ctx;
    EstadoCalculo& e;
    TablaCasillas& t;
    const Fila& fila;
    int& slot;
    const double k;
    std::vector<Moneda>& v;
    const Importes importe;
    const PersonaFila letra;  // the holder
    Moneda participacion;
    bool entidad = false;
    // Income and yield by product (1 to 16) and the row's income.
    Moneda ingreso[17];
    Moneda rendimientos[17];
    Moneda total;
    int destino = 0;  // the slot of the detail: the row's or the annex line
};

}  // namespace

void CalculoActAgrarias(ContextoCalculo& ctx, const Fila& fila, int& slot, double k, std::vector<Moneda>& v) {
    AgrariaFila(ctx, fila, slot, k, v).calcular();
}

void SumarMinoradoAgrario(ContextoCalculo& ctx, const Fila& fila) {
    EstadoCalculo& e = ctx.estado;
    if (Importes(fila, kTablaAgrarias)("PorcentajeParticipacion") > 0 || claveForestal(fila)) return;
    const PersonaFila quien = titular(fila);
    const QString marca = quien.vacia() ? QStringLiteral(".") : quien.letra();
    std::optional<std::vector<Moneda>> v;  // read at the first return the row shares in
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        const double k = CoeficientePerceptor(e, marca, QStringLiteral("."), s);
        if (k <= 0) continue;
        if (!v) v = ImportesAgrariosFila(e, fila);
        if (!(*v)[kForestal].esCero()) return;  // under the forestry index
        e.MinoradosAgrarios[{s, quien.letra()}] += MinoradoAgrario(e, k, *v);
    }
}

void LeerAgrarias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    const PersonaFila quien = titular(fila);
    const QString marca = quien.vacia() ? QStringLiteral(".") : quien.letra();
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        const double k = CoeficientePerceptor(e, marca, QStringLiteral("."), s);
        if (k <= 0) continue;
        std::vector<Moneda> v = ImportesAgrariosFila(e, fila);
        int copia = s;
        CalculoActAgrarias(ctx, fila, copia, k, v);
        actividades::grabarAnexo(ctx, s, codigo);
    }
}

}  // namespace vex::calc
