#include "calc/income/ActividadesModulos.h"

#include "calc/common/ContextoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/income/ActividadesInt.h"
#include "db/BaseDatos.h"

namespace vex::calc {

using actividades::Importes;
using actividades::contador;
using actividades::titular;

namespace {

const QString kTablaModulos = QStringLiteral("Actividades Estimacion Objetiva");
// Sheet 15: the modules' detail from the activity's holder (box 517) to its
// row (box 991), which tells the slot's own line is taken.
constexpr actividades::HojaActividades kHojaModulos{15, 517, 991, 900, 991};

QString epigrafe(const Fila& f) { return f.texto(QStringLiteral("Epigrafe")).trimmed(); }

// The first digit of a text field ("1-...", "2"), 0 when there is none.
int digito(const Fila& f, const char* columna) {
    const QString t = f.texto(QString::fromLatin1(columna)).trimmed();
    return !t.isEmpty() && t[0].isDigit() ? t[0].digitValue() : 0;
}

// Whether the holder has a disability of 33 or more, for the start index.
bool discapacitado(const EstadoCalculo& e, const PersonaFila& quien) {
    if (quien == Persona::Declarante) return e.Contexto.DiscapacidadDeclarante > 32;
    if (quien == Persona::Conyuge) return e.Contexto.DiscapacidadConyuge > 32;
    return false;
}

// Exceso of the epigraph's row of LegalRenta; false when there is none.
bool buscarExceso(ContextoCalculo& ctx, const QString& clave, Moneda* exceso) {
    db::Recordset* rs = ctx.RsLegalRenta.get();
    if (!rs || clave.isEmpty()) return false;
    rs->establecerIndice(QStringLiteral("Principal"));
    if (!rs->seek(QStringLiteral("="), {QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("E"), clave}))
        return false;
    *exceso = rs->moneda(QStringLiteral("Exceso"));
    return true;
}

// The reduction of irregular yields (art. 32.1 LIRPF), at `tasa`: in
// objective estimation only «otras percepciones empresariales» generated
// over more than two years can be irregular (the agency's 2024 manual,
// chapter 8, phase 5), so the rate falls on them, never beyond the
// activity's net yield and nothing when that yield is not positive.
Moneda reduccionIrregular(Moneda tasa, Moneda otrasPercepciones, Moneda neto) {
    if (!(tasa > 0) || !(otrasPercepciones > 0) || !(neto > 0)) return Moneda();
    const Moneda reduccion = Redondear2(tasa * otrasPercepciones);
    return reduccion < neto ? reduccion : neto;
}

}  // namespace

std::vector<Moneda> ImportesModulosFila(ContextoCalculo& ctx, const Fila& fila, bool conDiscapacidad) {
    const ParametrosModulos& p = ctx.estado.Constantes.importes->actividades.modulos;
    const Importes importe(fila, kTablaModulos);
    std::vector<Moneda> v(ElementosModulos);
    for (int n = 1; n <= 7; ++n) {
        v[n - 1] = importe(QStringLiteral("NumeroUnidades%1").arg(n));
        v[13 + n] = importe(QStringLiteral("NetoModulo%1").arg(n));
    }
    v[24] = importe("IncentivosEmpleo");
    v[25] = importe("IncentivosInversion");
    v[28] = importe("Especial");
    v[31] = importe(QStringLiteral("PequeñaDimension"));
    v[34] = importe("Temporada");
    v[40] = importe("PorcentajeParticipacion");
    v[47] = importe("GastosExtraordinarios");
    v[51] = importe("OtrasPercepciones");
    const QString inicio = fila.texto(QStringLiteral("InicioActividad")).trimmed().left(1);
    if (inicio == QLatin1String("1"))
        v[39] = conDiscapacidad ? p.inicioPrimerAnoDiscapacidad : p.inicioPrimerAno;
    else if (inicio == QLatin1String("2"))
        v[39] = conDiscapacidad ? p.inicioSegundoAnoDiscapacidad : p.inicioSegundoAno;
    if (fila.si(QStringLiteral("Reduccion"))) v[45] = p.reduccionOpcional;
    v[48] = p.reduccionGeneral;
    // Catastrophes, each one overriding the one before: a rate or an amount.
    if (fila.si(QStringLiteral("ReduccionLorca"))) v[53] = p.reduccionLorca;
    const Moneda lorca = importe("ImporteLorca");
    if (lorca > 0) v[53] = lorca;
    const int dana = digito(fila, "IndicadorDANA");
    if (dana == 1) v[53] = p.reduccionDana;
    else if (dana == 2) v[53] = importe("ReduccionDANA");
    return v;
}

void CalculoModulo(ContextoCalculo& ctx, const Fila& fila, std::vector<Moneda>& v, Moneda exceso) {
    const ParametrosModulos& p = ctx.estado.Constantes.importes->actividades.modulos;
    for (int i = 14; i <= 20; ++i) v[22] += v[i];
    v[27] = v[22] - v[24] - v[25];
    Moneda y = v[27];
    Moneda x = exceso;
    if (v[28] > 0 && y > 0) {
        const QString e = epigrafe(fila);
        // The small-size index goes with the special one only for kiosks.
        if (e != QLatin1String("6594") && e != QLatin1String("65941")) v[31] = Moneda();
        v[30] = Redondear2(y * v[28]);
        y = v[30];
    }
    if (v[31] > 0 && y > 0) {
        v[33] = Redondear2(y * v[31]);
        y = v[33];
        x = Moneda();
    }
    if (v[34] > 0 && y > 0) {
        v[36] = Redondear2(y * v[34]);
        y = v[36];
        v[39] = Moneda();
    }
    if (x > 0 && y > 0) {
        v[38] = y - x;
        if (v[38] > 0) {
            v[38] = Redondear2(v[38] * p.incrementoExceso) + x;
            y = v[38];
        } else {
            v[38] = Moneda();
        }
    }
    if (v[39] > 0 && y > 0) {
        v[41] = Redondear2(y * v[39]);
        y = v[41];
    }
    v[42] = y;
    v[44] = y;
    v[48] = y > 0 ? Redondear2(p.reduccionGeneral * y) : Moneda();
    if (y > 0) {
        if (v[53] < p.tasaMaximaCatastrofe) {
            v[53] = Redondear2(v[53] * (y - v[48]));
        } else {
            const Moneda tope = Redondear2(p.limiteCatastrofe * (y - v[48]));
            if (v[53] > tope) v[53] = tope;
        }
    } else {
        v[53] = Moneda();
    }
    v[52] = v[44] - v[47] + v[51] - v[48] - v[53];
    v[45] = reduccionIrregular(v[45], v[51], v[52]);
    v[52] -= v[45];
}

namespace {

// One activity row in modules into one return slot, in the order of its
// steps: the activity's net yield (its own modules, or what an entity
// attributes), what the return and the holder's entry take of it, the
// detail of the activity, and the line of the return or of the entity.
class ModulosFila {
public:
    ModulosFila(ContextoCalculo& contexto, const Fila& filaModulos, int& slotFila, double coeficienteFila,
                std::vector<Moneda>& importes, Moneda excesoEpigrafe)
        : ctx(contexto),
          e(contexto.estado),
          t(contexto.estado.Casillas),
          fila(filaModulos),
          importe(filaModulos, kTablaModulos),
          slot(slotFila),
          coeficiente(coeficienteFila),
          v(importes),
          exceso(excesoEpigrafe),
          d(ElementosDetalleModulos) {}

    std::vector<Moneda> calcular() {
        c(199) = 1;
        participacion = importe("PorcentajeParticipacion");
        entidad = participacion > 0;
        if (entidad) rendimientoAtribuido();
        else rendimientoPropio();
        reduccionYPagos();
        rendimientoTitular();
        detalleActividad();
        if (entidad && e.CalcularEntidades == 0) {
            registrarEntidad();
            return d;
        }
        c(22) += v[52];
        lineaDeLaDeclaracion();
        return d;
    }

private:
    Moneda& c(int casilla) { return t(casilla, slot); }

    // The activity's own modules: the computation is the whole activity's,
    // and the share falls on the optional reduction and the net yield only.
    void rendimientoPropio() {
        pagos = importe.parte("PagosFraccionados", coeficiente);
        c(92) += importe.parte("Retencion", coeficiente);
        CalculoModulo(ctx, fila, v, exceso);
        v[45] = Redondear2(v[45] * coeficiente);
        v[52] = Redondear2(v[52] * coeficiente);
    }

    // The net yield an entity under income attribution gives the holder.
    void rendimientoAtribuido() {
        pagos = importe("PagosFraccionadosAtri");
        d[0] = importe("RetencionesAtribucion");
        v[44] = importe("NetoAtribucion");
        if (v[44] > 0) c(1438) += v[44];
        v[45] = Redondear2(v[44] * v[45]);
        v[52] = v[44] - v[45];
        v[48] = v[53] = v[47] = v[51] = Moneda();
    }

    // The irregular-yield reduction within the yearly maximum, the
    // instalments paid and the net yield of the return.
    void reduccionYPagos() {
        quien = titular(fila);
        actividades::limitarReduccionIrregular(e, slot, fila, kTablaModulos, QStringLiteral("Reduccion"), v[45], v[52]);
        c(96) += pagos;
        c(14) += v[52];
    }

    // What the holder's entry among the slot's members keeps of it.
    void rendimientoTitular() {
        const int m = PosicionMiembro(e, slot, quien);
        c(2818) += v[45];
        // For the duty to file, a kind art. 96 LIRPF does not list.
        AnotarRentaObligacion(e, slot, quien, ClaseRentaObligacion::Otra, v[52] + v[45]);
        if (m > 0) {
            e.ConActividadMiembro(m, slot) = true;
            e.RendimientoActividadMiembro(m, slot) += v[52] + v[45];
            e.RendimientoReducidoMiembro(m, slot) += v[52];
            e.ReduccionActividadMiembro(m, slot) += v[45];
            e.RendimientoActividadTotalMiembro(m, slot) += v[52];
        }
    }

    // The detail of the activity: units and net yield of each module, the
    // indices applied, and the net yield step by step.
    void detalleActividad() {
        for (int n = 1; n <= 7; ++n) {
            d[2 * n - 1] = v[n - 1];
            d[2 * n] = v[13 + n];
        }
        d[15] = v[22];
        d[16] = v[24];
        d[17] = v[25];
        d[18] = v[27];
        d[19] = d[15].esCero() ? Moneda() : v[28];
        d[20] = v[31];
        d[21] = v[34];
        if (v[38] > 0) d[22] = e.Constantes.importes->actividades.modulos.incrementoExceso;
        d[23] = v[39];
        d[24] = v[44];
        d[25] = v[48];
        d[26] = v[53];
        d[27] = v[47];
        d[28] = v[51];
        d[29] = d[24] - d[25] - d[26] - d[27] + d[28];
        d[30] = v[45];
        d[31] = v[52];
    }

    // An entity's row goes to the entity's block, which may move the slot
    // to its detail line.
    void registrarEntidad() {
        int linea = slot;
        QString nif = fila.texto(QStringLiteral("NIF"));
        ctx.trabajadores.capital->RegistrarEntidadAtribucion(ctx, linea, slot, fila.texto(QStringLiteral("Perceptor")),
                                                             nif, participacion, QStringLiteral("B"), d,
                                                             QStringLiteral("No"), fila);
        slot = linea;
    }

    // The activity's line of the return: the slot's own boxes, or a line of
    // the annex sheet when they are taken.
    void lineaDeLaDeclaracion() {
        const int destino = actividades::lineaActividad(t, slot, kHojaModulos);
        auto o = [&](int casilla) -> Moneda& { return t(casilla, destino); };
        o(517) = actividades::codigoTitular(e, slot, quien, kTablaModulos, fila);
        o(991) = contador(fila);
        if (fila.si(QStringLiteral("CriterioCobrosPagos"))) o(549) = 1;
        o(550) = importe("Retencion");
        for (int k = 1; k <= 31; ++k) {
            if (k >= 19 && k <= 23) {
                if (d[k] > 0) o(517 + k) = d[k];
            } else {
                o(517 + k) += d[k];
            }
        }
    }

    ContextoCalculo& ctx;
    EstadoCalculo& e;
    TablaCasillas& t;
    const Fila& fila;
    const Importes importe;
    int& slot;
    const double coeficiente;
    std::vector<Moneda>& v;
    const Moneda exceso;
    std::vector<Moneda> d;
    Moneda participacion;
    bool entidad = false;
    Moneda pagos;
    PersonaFila quien;
};

}  // namespace

std::vector<Moneda> CalculoActModulos(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                                      std::vector<Moneda>& v, Moneda exceso) {
    return ModulosFila(ctx, fila, slot, coeficiente, v, exceso).calcular();
}

void LeerActModulos(ContextoCalculo& ctx, const Fila& fila, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    const QString clave = epigrafe(fila);
    Moneda exceso;
    // An activity without its module parameters has no yield the program
    // can compute: a return without it would be too low.
    if (!buscarExceso(ctx, clave, &exceso))
        DetenerPorColumna(fila, kTablaModulos, QStringLiteral("Epigrafe"),
                          clave.isEmpty() ? QStringLiteral("está vacío")
                                          : QStringLiteral("tiene «%1», que no está en la tabla de módulos de %2")
                                                .arg(clave)
                                                .arg(EjercicioFiscal),
                          QStringLiteral("escriba el epígrafe de la actividad en esa pantalla"));
    const Importes importe(fila, kTablaModulos);
    const PersonaFila quien = titular(fila);
    const QString marca = quien.vacia() ? QStringLiteral(".") : quien.letra();
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        const double k = CoeficientePerceptor(e, marca, QStringLiteral("."), s);
        if (k <= 0) continue;
        std::vector<Moneda> v = ImportesModulosFila(ctx, fila, discapacitado(e, quien));
        Moneda unidades;
        for (int i = 0; i <= 6; ++i) unidades += v[i];
        if (importe("PagosFraccionados") + importe("Retencion") + importe("NetoAtribucion") + unidades > 0) {
            int copia = s;
            CalculoActModulos(ctx, fila, copia, k, v, exceso);
        }
        actividades::grabarAnexo(ctx, s, codigo);
    }
}

}  // namespace vex::calc
