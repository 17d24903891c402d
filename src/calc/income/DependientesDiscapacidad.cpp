// The state deduction for a descendant or an ascendant with disability in
// the taxpayer's care: one line per person and return, shared among its
// applicants or ceded to one of them.
#include "calc/common/CodigoNif.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/income/IngresosInt.h"
#include "calc/income/MiembrosFamiliaInt.h"

#include <algorithm>

namespace vex::calc {

namespace {

// The boxes of a line of one person.
struct Linea {
    int primera;     // Contador of the member's row
    int ultima;
    int importe;
    int adelanto;
    int total;       // of the slot: amounts ...
    int totalAdelanto;  // ... and advances
    int anexos;      // count of annex lines
    int hoja;        // sheet kind of an annex line
};

constexpr Linea kDescendiente{2033, 2038, 2037, 2038, 393, 394, 2058, 141};
constexpr Linea kAscendiente{2039, 2047, 2046, 2047, 395, 396, 2059, 142};

// The line of one person in one slot, as its named steps; a step that
// answers false leaves the slot without the person's line.
class EtapaDependienteDiscapacidad {
public:
    EtapaDependienteDiscapacidad(EstadoCalculo& estado, const Fila& fila, int s, const DatosDependiente& datos,
                                 QDate inicioDiscapacidad, QDate finDiscapacidad)
        : f(fila),
          slot(s),
          d(datos),
          t(estado.Casillas),
          imp(estado.Constantes.importes->familia.deducciones),
          inicio(inicioDiscapacidad),
          fin(finDiscapacidad),
          cedente2(f.texto(QStringLiteral("Nif2Cedente")).trimmed()),
          cedente3(f.texto(QStringLiteral("Nif3Cedente")).trimmed()),
          nifD(estado.Contexto.NifDeclaranteCalculo.trimmed()),
          nifC(estado.Contexto.NifConyugeCalculo.trimmed()),
          conyugeVivo(estado.Contexto.ConyugeVivo),
          conjunta(estado.familiaConjunta(s)),
          persona(estado.personaFamiliar(s)),
          deD(persona == Persona::Declarante),
          deC(persona == Persona::Conyuge),
          l(d.descendiente ? kDescendiente : kAscendiente),
          cuota(fin.isValid() ? d.segundaCuota : d.cuota),
          ultimoMes(estado.ultimoMesDeduccion(s)),
          muerte(FechaMiembro(f, QStringLiteral("FechaFallecimiento"))),
          cedente(f.texto(QStringLiteral("Nif1Cedente")).trimmed()),
          beneficiario(f.texto(QStringLiteral("NifBeneficiario")).trimmed()),
          modo(d.modoSolicitante) {}

    void calcular() {
        if (!cesion()) return;
        beneficiarioDesignado();
        if (!forzadoConDeduccion()) return;
        lugarDeLaLinea();
        linea();
        importeYMeses();
        adelanto();
        if (t(2006, slot) < meses) t(2006, slot) = meses;
        if (conyugeVivo && t(2007, slot) < meses) t(2007, slot) = meses;
    }

private:
    // Cession: the return of the person who ceded takes no line.
    bool cesion() {
        if (cedente.isEmpty()) return true;
        if (conjunta) {
            cuota = 1;
        } else if (deD) {
            if (!nifC.isEmpty() && cedente != nifD && cedente != nifC && d.titular != Persona::Declarante &&
                d.estadoCivil != EstadoCivil::ParejaDeHecho)
                return false;
            if (cedente == nifD) {
                cedente.clear();
                beneficiario = nifC;
            }
            if (d.titular == Persona::Declarante && modo == 0) modo = 1;
            cuota = 1;
        } else if (deC) {
            if (cedente != nifD && cedente != nifC && d.titular != Persona::Conyuge) return false;
            if (cedente == nifC) {
                cedente.clear();
                beneficiario = nifD;
            }
            if (d.titular == Persona::Conyuge && modo == 0) modo = 1;
            cuota = 1;
        }
        return true;
    }

    // The beneficiary named: the whole deduction when it is the slot's
    // person (or one of the couple in the joint return), none otherwise.
    void beneficiarioDesignado() {
        if (beneficiario.isEmpty()) return;
        if (conjunta) {
            if (beneficiario == nifD || beneficiario == nifC) {
                cuota = 1;
                beneficiario.clear();
            } else {
                cuota = 0;
            }
        } else if (deD || deC) {
            if (familia::nombraA(d.titular, persona) && modo == 0) modo = 1;
            cuota = 0;
            if (beneficiario == (deD ? nifD : nifC)) {
                beneficiario.clear();
                cuota = 1;
                if (deC) cedente = nifD;
                else if (!nifC.isEmpty()) cedente = nifC;
            }
        }
    }

    // A forced "no deduction" leaves no line, not even an empty annex line.
    bool forzadoConDeduccion() {
        if (d.descendiente && conyugeVivo && d.titular.vacia()) {
            if (deD) forzado = familia::importe(f, QStringLiteral("ForzarDedDeclarante"));
            if (deC) forzado = familia::importe(f, QStringLiteral("ForzarDedConyuge"));
        }
        return !(forzado > kSinDeduccion);
    }

    // Where the line goes: the first in the return's own boxes, any further
    // one in the annex line.
    void lugarDeLaLinea() {
        ls = slot;
        if (t(l.primera, slot) > 0) {
            t(l.anexos, slot) += 1;
            t(1200, slot) = l.hoja;
            t(1201, slot) = l.hoja;
            ls = SlotAnexo;
            t(1, SlotAnexo) = l.primera;
            t(2, SlotAnexo) = l.ultima;
        }
    }

    // The line.
    void linea() {
        t(l.primera, ls) = f.entero(QStringLiteral("Contador"));
        if ((d.titular == Persona::Declarante || d.titular == Persona::Conyuge) && modo == 0) modo = 1;
        else if (conyugeVivo && modo == 0) modo = 2;
        else if (modo == 0) modo = 1;
        t(l.primera + 1, ls) = modo;
        if (!d.descendiente) {
            if (modo == 2) cuota = 0.5;
            else if (modo == 3) cuota = 0.3333;
            t(2041, ls) = cedente.isEmpty() ? 2 : 1;
        }
        if (d.modalidad != Modalidad::Conjunta) {
            auto clave = [&](int casilla, const QString& nif) {
                if (!nif.isEmpty()) t(casilla, ls) = NifAClave(nif);
            };
            if (d.descendiente) {
                clave(2035, cedente);
                clave(2036, beneficiario);
            } else {
                clave(2042, cedente);
                clave(2043, cedente2);
                clave(2044, cedente3);
                clave(2045, beneficiario);
            }
        }
    }

    // Amount and months.
    void importeYMeses() {
        const Moneda mensual = imp.dependienteDiscapacidadMensual;
        Moneda importe = cuota == Moneda(0.3333) ? imp.dependienteDiscapacidadTercio
                                                 : Redondear2(imp.dependienteDiscapacidad * cuota);
        // The months whose last day finds the requirements met (art. 60.1
        // RIRPF): from the disability's start, before its end, and before
        // the month in which the taxpayer or the dependant died (Manual
        // práctico de Renta 2024, Parte 1, p. 1512).
        int primero = 1;
        int ultimo = 12;
        if (inicio.year() == EjercicioFiscal) primero = inicio.month();
        if (fin.isValid() && fin.year() == EjercicioFiscal) {
            primero = 1;
            ultimo = fin.month() - 1;
        }
        ultimo = std::min(ultimo, ultimoMes);
        if (muerte.isValid()) ultimo = std::min(ultimo, muerte.month() - 1);
        meses = std::max(0, ultimo - primero + 1);
        if (meses < 12 || d.mesesCompartidos > 0) {
            // Months shared with a spouse who died after them count half.
            const int mitad = std::max(0, std::min(ultimo, d.mesesCompartidos) - primero + 1);
            importe = Moneda(mensual * ((meses - mitad * 0.5) * cuota.d()));
        }
        // An advance received is charged against the deduction (see adelanto()),
        // which it never replaces.
        anticipado = familia::importe(f, QStringLiteral("ImporteAnticipado"));
        const Moneda dada = familia::importe(f, QStringLiteral("ImporteDeduccion"));
        if (dada > 0) {
            importe = Redondear2(dada * cuota);
            if (meses == 12) meses = enteroRedondeado(dada / mensual);
        }
        if (forzado > 0) {
            importe = forzado;
            meses = enteroRedondeado(forzado / mensual);
        }
        t(l.importe, ls) = importe;
        t(l.total, slot) += importe;
    }

    // Advance.
    void adelanto() {
        if (forzado < 0) {
            const Moneda adelanto = -forzado;
            t(l.adelanto, ls) = adelanto;
            t(l.totalAdelanto, slot) += adelanto;
            meses = enteroRedondeado(adelanto / imp.dependienteDiscapacidadMensual);
        } else if (anticipado > 0) {
            const Moneda adelanto = Redondear2(anticipado * cuota);
            t(l.adelanto, ls) = adelanto;
            t(l.totalAdelanto, slot) += adelanto;
        }
    }

    const Fila& f;
    const int slot;
    const DatosDependiente& d;
    TablaCasillas& t;
    const DeduccionesFamilia& imp;
    const QDate inicio;
    const QDate fin;
    const QString cedente2;
    const QString cedente3;
    const QString nifD;
    const QString nifC;
    const bool conyugeVivo;
    const bool conjunta;
    const TitularDeclaracion persona;
    const bool deD;
    const bool deC;
    const Linea& l;

    Moneda cuota;
    const int ultimoMes;   // of the slot's person
    const QDate muerte;    // of the dependant, in the year
    QString cedente;
    QString beneficiario;
    int modo;
    Moneda forzado;
    int ls = 0;
    int meses = 12;
    Moneda anticipado;
};

}  // namespace

void DeduccionDependienteDiscapacidad(EstadoCalculo& e, const Fila& f, int slot, const DatosDependiente& d) {
    const QDate inicio = FechaMiembro(f, QStringLiteral("FechaInicioDiscapacidad"));
    if (!inicio.isValid()) return;
    const QDate fin = FechaMiembro(f, QStringLiteral("FechaFinDiscapacidad"));
    EtapaDependienteDiscapacidad(e, f, slot, d, inicio, fin).calcular();
}

}  // namespace vex::calc
