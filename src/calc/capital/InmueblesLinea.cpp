// The property line: the first property of a return fills the return's own
// boxes, every further one a line of the properties sheet (13) built in the
// scratch slot; its identity, use and activity boxes, and its lines of
// expenses with supplier and of expenses pending from earlier years.
#include "calc/capital/CapitalInmobiliarioInt.h"

#include "calc/capital/CapitalInmobiliario.h"
#include "calc/capital/CapitalInt.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ParadasCalculo.h"

#include <cmath>

namespace vex::calc::inmuebles {

namespace {

constexpr int HojaInmuebles = 13;
// The presentation file takes at most 90 lines of the properties sheet.
constexpr int MaximoLineasHoja = 90;

// Holder code of the line: 2 declarant (or both spouses, or nobody named), 3
// spouse, 4 to 6 members 1 to 3 named alone in the first holder column, 0
// any other pair.
int codigoTitular(const Inmueble& m) {
    if (m.individual()) return 2;
    const capital::Titulares titulares = m.titulares();
    switch (titulares.par()) {
    case capital::Titulares::Par::Ambos:
    case capital::Titulares::Par::Declarante: return 2;
    case capital::Titulares::Par::Conyuge: return 3;
    case capital::Titulares::Par::Otro: break;
    }
    const int miembro = titulares.primero.digito();
    return titulares.segundo.vacia() && miembro >= 1 && miembro <= 3 ? miembro + 3 : 0;
}

// Holder code of an activity property: 10 both spouses, 3 the spouse, 2 the
// declarant or anyone else; the holder of the activity, when named, decides
// by the person of the return.
int titularActividad(const Inmueble& m) {
    int codigo = 2;
    if (!m.individual()) {
        const capital::Titulares::Par par = m.titulares().par();
        if (par == capital::Titulares::Par::Ambos) codigo = 10;
        else if (par == capital::Titulares::Par::Conyuge) codigo = 3;
    }
    const PersonaFila activo = capital::titularFila(m.fila, QStringLiteral("ContribuyenteTitularAct"));
    if (m.e.Contexto.ConyugeVivo) {
        const TitularDeclaracion persona = m.e.personaSlot(m.slotDeclaracion);
        const bool delDeclarante = persona.conjunta() || persona == Persona::Declarante;
        if (activo == Persona::Declarante) codigo = delDeclarante ? 2 : persona == Persona::Conyuge ? 3 : codigo;
        else if (activo == Persona::Conyuge) codigo = delDeclarante ? 3 : persona == Persona::Conyuge ? 2 : codigo;
    }
    return codigo;
}

}  // namespace

void LineaInmueble(Inmueble& m) {
    TablaCasillas& t = m.e.Casillas;
    if (!m.R(2330).esCero() || m.estado != Ordinario) {
        int desde = 1922;
        int hasta = 3377;
        if (m.estado == Atribuido) {
            // The sheet code goes with the line, or it would be stored under
            // the code an earlier line left.
            m.R(1200) = HojaEntidades;
            m.R(1201) = HojaEntidades;
            desde = 2330;
            hasta = 2445;
        } else {
            m.R(1200) = HojaInmuebles;
            m.R(1201) = HojaInmuebles;
            m.R(1104) += 1;
            // Beyond the sheet the line is only counted: the code stops once
            // the rows are read (CerrarCapitalInmobiliario), and a line
            // number is never given twice.
            if (m.R(1104) > MaximoLineasHoja) {
                m.R(1200) = Moneda();
                m.R(1201) = Moneda();
            }
        }
        m.slotLinea = SlotAnexo;
        t(1, SlotAnexo) = desde;
        t(2, SlotAnexo) = hasta;
    } else {
        m.slotLinea = m.slotDeclaracion;
    }

    // Identity.
    m.L(2330) = m.R(1104) + 1;
    m.L(2331) = codigoTitular(m);
    const Moneda porcentaje = Moneda(m.coeficiente * 100);
    const Moneda usufructo = m.columna(QStringLiteral("PorcentajeUsufructuario"));
    // The holder's part of the row's usufruct, the same as of the row.
    const Moneda usufructoTitular = Moneda(usufructo.d() * m.coeficienteSlot);
    m.L(2332) = porcentaje;
    if (m.titular == QLatin1String("U")) {
        m.L(2332) = Moneda();
        m.L(2333) = 100;
        if (usufructo > 0) {
            m.L(2333) = usufructoTitular;
            if (usufructo != 100) m.L(2332) = porcentaje;
        } else if (m.coeficiente != 1.0) {
            m.L(2333) = porcentaje;
        }
    } else {
        m.L(2333) = usufructoTitular;
    }
    const int situacion = numeroSituacion(m.fila.texto(QStringLiteral("SituacionClave")));
    if (situacion >= 0) m.L(2334) = situacion;
    m.L(2335) = m.contador;
    m.L(2336) = m.rustico() ? 2 : 1;

    // Use.
    switch (m.uso) {
    case Arrendado: m.L(2342) = 1; break;
    case ADisposicion: m.L(2340) = 1; break;
    case ArrendadoConUso:
        m.L(2340) = 1;
        m.L(2342) = 1;
        break;
    case AccesorioArrendado:
        m.L(2341) = 1;
        m.L(2357) = m.contador;
        break;
    case AccesorioImputado:
        m.L(2341) = 1;
        m.L(2357) = m.contador;
        m.L(2340) = 1;
        break;
    case Separacion:
        m.L(2338) = 1;
        m.L(2344) = m.contador;
        if (!m.vacia(QStringLiteral("IdentificacionNoResidente"))) m.L(2345) = 1;
        m.L(2346) = m.diasUso;
        break;
    case ViviendaHabitual:
        m.L(2337) = 1;
        m.L(2343) = m.diasUso;
        break;
    case Actividad: m.L(2339) = 1; break;
    default: break;
    }

    // Activity.
    if (m.uso == Actividad) {
        m.L(m.tipo == QLatin1String("AI") ? 2349 : 2347) = m.diasUso;
        m.L(2348) = Moneda();
        if (m.tipo != QLatin1String("AI")) m.L(2348) = titularActividad(m);
    }
}

namespace {

// A group of detail lines: the supplier pairs and the rest of an expense.
struct GrupoDetalle {
    const char* nif;       // column prefix of the NIFs, numbered from 1
    const char* importe;   // column prefix of the amounts
    const char* sufijo;    // after the number ("" or "Amor", "Acce")
    int lineas;
    int primeraCasilla;    // first pair
    const char* resto;
    int casillaResto;
};

const GrupoDetalle kReparaciones = {"GastosReparacionNIF", "GastosReparacionImporte", "", 5, 1925,
                                    "GastosReparacionResto", 1935};
const GrupoDetalle kFormalizacion = {"GastosFContratoNIF", "GastosFContratoImporte", "", 2, 1936,
                                     "GastosFContratoResto", 1940};
const GrupoDetalle kDefensa = {"GastosDefensaJuridicaNIF", "GastosDefensaJuridicaImporte", "", 2, 1941,
                               "GastosDefensaJuridicaResto", 1945};
const GrupoDetalle kServicios = {"ServiciosPersonalesNIF", "ServiciosPersonalesImporte", "", 2, 1946,
                                 "ServiciosPersonalesResto", 1950};
const GrupoDetalle kMejoras = {"NIFMejora", "ImporteMejora", "Amor", 3, 1951, "ImporteMejoraRestoAmor", 1957};
const GrupoDetalle kMejorasAccesorio = {"NIFMejora1", "ImporteMejora1", "Acce", 3, 1958,
                                        "ImporteMejora1RestoAcce", 1964};

// Writes the group; true when it wrote any box.
bool detalle(Inmueble& m, const GrupoDetalle& g) {
    bool escrito = false;
    for (int i = 1; i <= g.lineas; ++i) {
        const QString n = QString::number(i) + QLatin1String(g.sufijo);
        const QString nif = QLatin1String(g.nif) + n;
        const Moneda importe = m.columna(QLatin1String(g.importe) + n);
        if (importe > 0 && !m.vacia(nif)) {
            const int c = g.primeraCasilla + 2 * (i - 1);
            m.L(c) = m.contador;
            m.L(c + 1) = m.e.ParteFila(m.coeficiente, importe);
            escrito = true;
        }
    }
    const Moneda resto = m.columna(QLatin1String(g.resto));
    if (resto > 0) {
        m.L(g.casillaResto) = m.e.ParteFila(m.coeficiente, resto);
        escrito = true;
    }
    return escrito;
}

}  // namespace

void LineasDetalle(Inmueble& m) {
    bool escrito = false;
    if (m.reparaciones > 0) escrito = detalle(m, kReparaciones) || escrito;
    if (m.formalizacion > 0) escrito = detalle(m, kFormalizacion) || escrito;
    if (m.defensaJuridica > 0) escrito = detalle(m, kDefensa) || escrito;
    if (m.serviciosPersonales > 0) escrito = detalle(m, kServicios) || escrito;
    if (m.columna(QStringLiteral("TotalMejorasEjercicioAmor")) > 0) escrito = detalle(m, kMejoras) || escrito;
    if (m.columna(QStringLiteral("TotalMejorasEjercicio1Acce")) > 0) escrito = detalle(m, kMejorasAccesorio) || escrito;
    if (escrito) {
        m.L(1924) = m.contador;
        m.L(1922) = m.R(1104) + 1;
        m.L(1923) = m.L(2331);
        if (m.modalidad == Modalidad::Conjunta && m.e.PersonasDeclaracion[m.slotDeclaracion] == Persona::Conyuge &&
            m.L(2331) == 2)
            m.L(1923) = 3;
    }
}

void LineaPendientes(Inmueble& m) {
    if (!m.aplicado.esCero() || !m.pendienteEjercicio.esCero() || !m.pendiente.esCero()) {
        m.R(1590) += 1;
        m.L(2125) = m.contador;
        m.L(2131) = m.L(2331);
        // The rows «Ejercicio 2020» to «Ejercicio 2023»: pending at the start,
        // applied and (but the oldest) left.
        const PendientesInmueble& p = m.pendientes;
        const struct {
            int pendiente, aplicado, resto;
        } casillas[] = {{2132, 2133, 0}, {2134, 2135, 2136}, {2137, 2138, 2139}, {2140, 2141, 2142}};
        for (std::size_t i = 0; i < p.aplicado.size(); ++i) {
            m.L(casillas[i].pendiente) = p.pendiente[i];
            m.L(casillas[i].aplicado) = p.aplicado[i];
            if (i > 0) m.L(casillas[i].resto) = p.resto[i - 1];
        }
        m.L(2129) = m.L(2375);
        // [0103] of the line is what its annex C.1 holds pending, whatever
        // the kind: a property not let keeps its pending whole.
        m.L(2370) = m.pendiente;
    }
}

}  // namespace vex::calc::inmuebles

namespace vex::calc {

void CerrarCapitalInmobiliario(const EstadoCalculo& e) {
    for (int s = 0; s <= UltimoSlotDeclaracion && e.hayDeclaracion(s); ++s) {
        const auto lineas = std::llround(e.Casillas(1104, s).d());
        if (lineas <= inmuebles::MaximoLineasHoja) continue;
        DetenerCodigo(QStringLiteral("La declaración tiene %1 inmuebles y su fichero de presentación admite %2: el "
                                     "de la propia declaración y %3 líneas de la hoja de inmuebles.")
                          .arg(lineas + 1)
                          .arg(inmuebles::MaximoLineasHoja + 1)
                          .arg(inmuebles::MaximoLineasHoja));
    }
}

}  // namespace vex::calc
