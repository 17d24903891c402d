// Base reductions: one row of `Reducciones Base`, times its share in a
// return slot, into the annuity boxes and lines, the spouse's schemes and the
// member arrays that the pension-scheme reductions limit and apply.
#include "calc/run/EtapasLiquidacionInt.h"

#include "calc/common/CodigoNif.h"
#include "calc/common/MiembrosSlot.h"
#include "calc/common/ParadasCalculo.h"

#include "base/FormatoEs.h"

#include <algorithm>
#include <iterator>

namespace vex::calc {

namespace {

const QString kTablaReducciones = QStringLiteral("Reducciones Base");

// A line of the annuities to the children: amount, the recipient's key and
// its "missing" flag, the other parent's key and its flag.
struct LineaAnualidad {
    int importe;
    int clave;
    int sinClave;
    int claveProgenitor;
    int sinClaveProgenitor;
};
constexpr LineaAnualidad kLineasAnualidad[] = {
    {3160, 1896, 1898, 3161, 3162},
    {3163, 1897, 1895, 3164, 3165},
    {3168, 3166, 3167, 3169, 3170},
    {3173, 3171, 3172, 3174, 3175},
};

// The holder's entry among members 1..7 of the slot (entry 1 in the scratch
// slot); 0 when seven other people hold them.
int entradaMiembro(EstadoCalculo& e, int slot, const PersonaFila& titular) {
    return slot == SlotAnexo ? 1 : PosicionMiembro(e, slot, titular);
}

// One row of base reductions into its slot, in the order of its steps.
class ReduccionesFila {
public:
    ReduccionesFila(EstadoCalculo& estado, const Fila& fila, int slotFila, double coeficienteFila)
        : e(estado),
          f(fila),
          slot(slotFila),
          coeficiente(coeficienteFila),
          contador(f.entero(QStringLiteral("Contador"))) {}

    void calcular() {
        anualidadesHijos();
        anualidadConyuge();
        planesConyuge();
        const int m = aportacionesTitular();
        if (m == 0) return;
        aportacionesMiembro(m);
        entidadPlan(m);
        discapacidad(m);
    }

private:
    Moneda& c(int n) { return e.Casillas(n, slot); }
    // The row's amount of a column times the slot's share.
    Moneda parte(const char* columna) { return Redondear2(coeficiente * f.moneda(QString::fromLatin1(columna))); }

    // 1. Annuities to the children: three lines, then the fourth takes every
    // further row, each row with its own keys and flags. Those to a child
    // whose descendant minimum the return takes are no annuities of arts.
    // 64 and 75 LIRPF.
    void anualidadesHijos() {
        if (f.moneda(QStringLiteral("ImporteAnualidadHijos")) > 0 && !aHijoConMinimo()) {
            const Moneda a = parte("ImporteAnualidadHijos");
            c(41) += a;
            const LineaAnualidad* linea = &kLineasAnualidad[3];
            for (int i = 0; i < 3; ++i)
                if (c(kLineasAnualidad[i].importe).esCero()) {
                    linea = &kLineasAnualidad[i];
                    break;
                }
            const Moneda clave = NifAClave(f.texto(QStringLiteral("NifAnualidad")).trimmed());
            const Moneda progenitor = NifAClave(f.texto(QStringLiteral("NifOtroProgenitor")).trimmed());
            c(linea->importe) = a;
            c(linea->clave) = clave;
            c(linea->sinClave) = clave.esCero() ? 1 : 0;
            c(linea->claveProgenitor) = progenitor;
            c(linea->sinClaveProgenitor) = progenitor.esCero() ? 2 : 0;
        }
    }

    // The parent with custody, exclusive or shared, who pays maintenance by
    // court order "tiene derecho al mínimo por descendientes pero no a las
    // especialidades de los artículos 64 y 75 de la Ley del IRPF" (Manual
    // práctico de Renta 2024, Parte 1, p. 1188): the child named by the
    // row's NIF gives the return its descendant minimum.
    bool aHijoConMinimo() {
        const QString nif = f.texto(QStringLiteral("NifAnualidad")).trimmed().toUpper();
        if (nif.isEmpty()) return false;
        for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)])
            if (d.nif == nif) {
                AvisarPorColumna(e, f, kTablaReducciones, QStringLiteral("ImporteAnualidadHijos"),
                                 QStringLiteral("(%1) no lleva la escala aparte de las anualidades por alimentos: el "
                                                "hijo de NIF %2 da el mínimo por descendientes en esta declaración, y "
                                                "quien aplica ese mínimo no aplica las especialidades de los arts. 64 "
                                                "y 75 de la Ley 35/2006.")
                                     .arg(formatearImporte(f.moneda(QStringLiteral("ImporteAnualidadHijos")), 2), nif));
                return true;
            }
        return false;
    }

    // 2. Compensatory annuity to the spouse: the first row on the first line,
    // every later one summed on the second.
    void anualidadConyuge() {
        const Moneda compensatoria = parte("ImporteAnualidadConyuge");
        if (compensatoria > 0) {
            c(685) += compensatoria;
            const bool primera = c(821).esCero();
            c(primera ? 821 : 822) += compensatoria;
            c(primera ? 819 : 804) = contador;
            if (!f.enBlanco(QStringLiteral("IdentificacionNoResidente"))) c(primera ? 820 : 803) = 1;
            const QString letra = f.primeraLetra(QStringLiteral("Perceptor"));
            const PersonaFila pagador = letra.trimmed().isEmpty() || !e.personaSlot(slot).conjunta()
                                            ? PersonaFila::declarante()
                                            : PersonaFila::deLetra(letra);
            Moneda codigo;
            if (pagador == Persona::Declarante) codigo = 1;
            else if (pagador == Persona::Conyuge) codigo = 2;
            else if (pagador == Persona::Miembro) codigo = pagador.digito();
            c(primera ? 1179 : 1180) = codigo;
        }
    }

    // 3. The spouse's schemes, kept by contributor as well: the row's holder,
    // the declarant when blank (a member's row is no spouse's).
    void planesConyuge() {
        const Moneda aportaciones = parte("AportacionesConyuge");
        const Moneda pendientes = parte("AportacionesConyugePendiente");
        c(512) += aportaciones;
        c(3024) += pendientes;
        const QString letra = f.primeraLetra(QStringLiteral("Perceptor"));
        const PersonaFila aportante =
            letra.trimmed().isEmpty() ? PersonaFila::declarante() : PersonaFila::deLetra(letra);
        if (aportante == Persona::Declarante || aportante == Persona::Conyuge)
            e.AportacionesPlanesConyuge[static_cast<std::size_t>(slot)][aportante == Persona::Conyuge ? 1 : 0] +=
                aportaciones + pendientes;
    }

    // 4. The holder's contributions, for the pension-scheme reductions.
    int aportacionesTitular() {
        personal = f.moneda(QStringLiteral("AportacionPersonal"));
        empresa = f.moneda(QStringLiteral("AportacionPersonalEmpresa"));
        deportistas = f.moneda(QStringLiteral("AportacionDeportistas"));
        promotor = f.moneda(QStringLiteral("AportacionPromotor"));
        minusvalido = f.moneda(QStringLiteral("AportacionMinusvalido"));
        protegido = f.moneda(QStringLiteral("AportacionPatrimonioProtegido"));
        const bool aportaciones = personal > 0 || empresa > 0 || deportistas > 0 || promotor > 0 || minusvalido > 0 ||
                                  protegido > 0 || !f.enBlanco(QStringLiteral("NifMinusvalido"));
        const QString letra = f.primeraLetra(QStringLiteral("Perceptor"));
        if (!aportaciones) return 0;
        const bool sinTitular = letra.trimmed().isEmpty();
        const int m = sinTitular ? 0 : entradaMiembro(e, slot, PersonaFila::deLetra(letra));
        if (m == 0) {
            // Seven people already share the return's member entries.
            if (!sinTitular)
                DetenerCodigo(QStringLiteral("No hay sitio en la declaración para el titular de las aportaciones %1.")
                                  .arg(DeFila(FilaDePantalla(f, kTablaReducciones))));
            AvisarPorColumna(e, f, kTablaReducciones, QStringLiteral("Perceptor"),
                             QStringLiteral("está vacío: sus aportaciones no se aplican."));
            return 0;
        }
        return m;
    }

    // 5. The holder's contributions, in the slot's share.
    void aportacionesMiembro(int m) {
        e.AportacionPersonalMiembro(m, slot) += parte("AportacionPersonal");
        e.AportacionPersonalEmpresaMiembro(m, slot) += parte("AportacionPersonalEmpresa");
        if (empresa > 0)
            e.EmpleadorMiembro(m, slot, f.texto(QStringLiteral("NifEmpleador"))).trabajador +=
                parte("AportacionPersonalEmpresa");
        e.AportacionDeportistasMiembro(m, slot) += parte("AportacionDeportistas");
        e.AportacionPromotorMiembro(m, slot) += parte("AportacionPromotor");
    }

    // 6. The entity of the scheme, for the presentation file.
    void entidadPlan(int m) {
        if ((personal > 0 && promotor > 0) || empresa > 0) {
            const PersonaFila& quien = e.MiembrosDeclaracion(m, slot);
            const bool declarante = quien == Persona::Declarante;
            if (declarante || quien == Persona::Conyuge) {
                ContextoContribuyente& cx = e.Contexto;
                const QString nif = f.texto(QStringLiteral("NifEmpleador")).trimmed();
                if (!nif.isEmpty())
                    (declarante ? cx.NifEmpleadorDeclarante : cx.NifEmpleadorConyuge) = nif;
                else
                    (declarante ? cx.NoResidenteDeclarante : cx.NoResidenteConyuge) =
                        f.texto(QStringLiteral("IdentificacionNoResidente"));
                if (!f.enBlanco(QStringLiteral("DescripcionEntidad")))
                    (declarante ? cx.EntidadDeclarante : cx.EntidadConyuge) = f.texto(QStringLiteral("DescripcionEntidad"));
            }
        }
    }

    // 7 to 9. Persons with a disability: an entry for each person the
    // member's rows name, by her NIF (the rows without one name one person),
    // in the order of the first row naming her; a later row to her joins it,
    // as one relative's 10000 hold for all his contributions to one person
    // (art. 53.1.a LIRPF).
    void discapacidad(int m) {
        if (!(minusvalido > 0) && !(protegido > 0)) return;
        std::vector<AportacionDiscapacidad>& personas = e.PersonasDiscapacidadMiembro(m, slot);
        const QString nif = f.texto(QStringLiteral("NifMinusvalido")).trimmed();
        const ClaveDiscapacidad clave =
            nif.isEmpty() ? ClaveDiscapacidad::sinNif(e.MiembrosDeclaracion(m, slot), 1) : ClaveDiscapacidad::deNif(nif);
        auto persona = std::find_if(personas.begin(), personas.end(),
                                    [&](const AportacionDiscapacidad& a) { return a.clave == clave; });
        if (persona == personas.end()) {
            personas.push_back({clave, contador, {}, {}});
            persona = std::prev(personas.end());
            if (personas.size() >= 3)
                AvisarPorColumna(e, f, kTablaReducciones, QStringLiteral("NifMinusvalido"),
                                 QStringLiteral("es de una tercera persona con discapacidad del mismo aportante: la "
                                                "declaración guarda dos personas de cada aportante, así que sus "
                                                "aportaciones se presentan sumadas a las de la segunda con este "
                                                "NIF; la reducción cuenta cada persona aparte."));
        }
        persona->plan += parte("AportacionMinusvalido");
        persona->patrimonio += parte("AportacionPatrimonioProtegido");
    }

    EstadoCalculo& e;
    const Fila& f;
    const int slot;
    const double coeficiente;
    const qint64 contador;
    // The holder's contributions as the row gives them (step 4 reads them).
    Moneda personal;
    Moneda empresa;
    Moneda deportistas;
    Moneda promotor;
    Moneda minusvalido;
    Moneda protegido;
};

}  // namespace

void CalcularReduccionesBase(EstadoCalculo& e, const Fila& f, int slot, double coeficiente) {
    ReduccionesFila(e, f, slot, coeficiente).calcular();
}

}  // namespace vex::calc
