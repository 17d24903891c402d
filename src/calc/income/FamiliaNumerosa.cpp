// The large-family deduction and the deduction for a disabled spouse, run in
// every slot visit of the personal situation of the declarant and the spouse.
#include "calc/income/FamiliaNumerosa.h"

#include "calc/common/CodigoNif.h"
#include "calc/common/ContextoCalculo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/Fila.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/income/IngresosInt.h"
#include "calc/income/SituacionPersonal.h"
#include "db/BaseDatos.h"

#include <algorithm>
#include <cmath>

namespace vex::calc {

namespace {

// The amount given for a spouse with too much income: carries only its
// anticipated payment.
constexpr int kSinDerecho = -99999;

// A whole number kept as an amount (people, months), read as one.
int enteroFila(const Fila& f, const QString& tabla, const QString& columna) {
    return static_cast<int>(std::llround(ImporteFila(f, tabla, columna).d()));
}

// A date of the taxpayer record or the spouse row; invalid when blank. A
// text that is no date stops the code.
QDate fechaRegistro(const Fila& f, const QString& columna, const QString& tabla) {
    return FechaDeFila(f, tabla, columna);
}

const Fila& filaVacia() {
    static const Fila f;
    return f;
}

// What the family deductions of one slot visit work on: the slot's boxes,
// the visit and the taxpayer record. Each deduction derives from it and
// lists its steps.
class EtapaFamilia {
protected:
    EtapaFamilia(EstadoCalculo& estado, int slot, const DatosPersona& datos, VisitaFamilia& visita, const Fila& fila)
        : e(estado),
          s(slot),
          dp(datos),
          v(visita),
          c(fila),
          t(e.Casillas),
          cx(e.Contexto),
          imp(e.Constantes.importes->familia.deducciones),
          conyugeVivo(cx.ConyugeVivo) {}

    EstadoCalculo& e;
    const int s;
    const DatosPersona& dp;
    VisitaFamilia& v;
    const Fila& c;
    TablaCasillas& t;
    const ContextoContribuyente& cx;
    const DeduccionesFamilia& imp;
    const bool conyugeVivo;
};

// The large-family deduction of one slot visit, as its numbered steps.
class EtapaFamiliaNumerosa : EtapaFamilia {
public:
    EtapaFamiliaNumerosa(EstadoCalculo& estado, int slot, const DatosPersona& datos, VisitaFamilia& visita,
                         const Fila& fila)
        : EtapaFamilia(estado, slot, datos, visita, fila),
          conjunta(e.familiaConjunta(s)),
          persona(e.personaFamiliar(s)),
          nifD(cx.NifDeclaranteCalculo.trimmed()),
          nifC(cx.NifConyugeCalculo.trimmed()),
          ec(cx.EstadoCivilDeclarante),
          ascendientes(enteroFila(c, tabla, QStringLiteral("NumeroAscendientes"))),
          categoria(cx.CategoriaFamiliaNumerosaCalculo) {}

    void calcular() {
        cuotaDelSlot();
        marcas();
        mesesDelTitulo();
        mesesHastaLaMuerte();
        casillasNif();
        importe();
        importesForzados();
        escribir();
        anticipados();
        cuentaMeses();
    }

private:
    // 1. Share of the slot. The ceding and beneficiary NIFs are this
    // visit's copies: what one visit settles never reaches another.
    void cuotaDelSlot() {
        cedente = c.texto(QStringLiteral("Nif1Cedente")).trimmed();
        beneficiario = c.texto(QStringLiteral("NifBeneficiario")).trimmed();
        if (cedente.isEmpty() && beneficiario.isEmpty()) {
            cuota = nifC.isEmpty() || conjunta ? 1 : 0.5;
            if (ascendientes == 2 && (ec == EstadoCivil::Divorciado || ec == EstadoCivil::ParejaDeHecho)) cuota = 0.5;
            // Art. 81 bis.3 LIRPF prorates among the taxpayers with the
            // right: a spouse who is none leaves it whole to the other.
            if (!conjunta && cx.conyugeNoContribuyente()) cuota = persona == Persona::Declarante ? 1 : 0;
            return;
        }
        if (!cedente.isEmpty()) {
            if (persona == Persona::Declarante && cedente == nifD) {
                cedente.clear();
                if (!nifC.isEmpty()) beneficiario = nifC;
            } else if (persona == Persona::Conyuge && cedente == nifC) {
                cedente.clear();
                beneficiario = nifD;
            }
            cuota = 1;
        }
        if (!beneficiario.isEmpty()) {
            if (conjunta) {
                if (beneficiario == nifD || beneficiario == nifC) {
                    beneficiario.clear();
                    cuota = 1;
                } else {
                    cuota = 0;
                }
            } else {
                const bool declarante = persona == Persona::Declarante;
                const QString& propio = declarante ? nifD : nifC;
                const QString& otro = declarante ? nifC : nifD;
                if (beneficiario != propio) {
                    cedente.clear();
                    cuota = 0;
                } else {
                    beneficiario.clear();
                    cuota = 1;
                    if (cedente.isEmpty() || cedente == nifD || cedente == nifC) cedente = otro;
                }
            }
        }
    }

    // 2. Flags.
    void marcas() {
        if (categoria == 1) t(2048, s) = 1;
        if (categoria == 2) t(2049, s) = 1;
        if (categoria == 1 || categoria == 2) t(679, s) = 1;
        t(2050, s) = ascendientes;
        if (dp.comunidad == Comunidad::Valencia && ascendientes == 1) t(1441, s) = 3;
    }

    // 3. Months of a title that ended or started in the year.
    void mesesDelTitulo() {
        const QDate caducidad = fechaRegistro(c, QStringLiteral("FechaCaducidadFamiliaNumerosa"), tabla);
        if (caducidad.isValid() && caducidad.year() <= EjercicioFiscal) {
            if (dp.comunidad == Comunidad::Valencia) t(1441, s) = 4;
            t(1380, s) = 1;
            // The month of the expiry does not count (Manual práctico de
            // Renta 2024, Parte 1, p. 1512), so a title expiring in January
            // gives none.
            if (caducidad.year() == EjercicioFiscal) {
                meses = caducidad.month() - 1;
                ultimoTitulo = meses;
                v.meses = meses;
                parcial = true;
                t(2800, s) = 2;
            }
        }
        const QDate inicio = fechaRegistro(c, QStringLiteral("FechaInicioFamiliaNumerosa"), tabla);
        if (!inicio.isValid()) {
            t(1906, s) = 1;
            return;
        }
        if (dp.comunidad == Comunidad::Madrid &&
            (inicio.year() == EjercicioFiscal - 1 || inicio.year() == EjercicioFiscal)) {
            t(3215, s) = inicio.year() * 10000 + inicio.month() * 100 + inicio.day();
            const bool dosProgenitores = conyugeVivo &&
                                         (v.modalidad == Modalidad::Conjunta || dp.persona == Persona::Conyuge) &&
                                         ascendientes > 1;
            const bool especial = categoria == 2;
            t(dosProgenitores ? (especial ? 3288 : 3286) : (especial ? 3289 : 3287), s) = 1;
            t(3290, s) = categoria;
        }
        // A title of the year counts from its first month, up to the one
        // before its expiry when that is in the year too.
        if (inicio.year() == EjercicioFiscal) {
            v.meses = inicio.month();
            primeroTitulo = inicio.month();
            meses = std::max(0, ultimoTitulo - primeroTitulo + 1);
            parcial = true;
            t(2800, s) = 1;
        } else {
            t(1906, s) = 1;
        }
    }

    // The months before the one in which the slot's person died: "en el caso
    // de que se produzca ... el fallecimiento del contribuyente ... no se
    // tendrá derecho a la aplicación de la deducción por ese mes" (Manual
    // práctico de Renta 2024, Parte 1, p. 1512).
    void mesesHastaLaMuerte() {
        const int ultimoMes = e.ultimoMesDeduccion(s);
        if (ultimoMes >= 12) return;
        meses = std::max(0, std::min(ultimoTitulo, ultimoMes) - primeroTitulo + 1);
        parcial = true;
        v.meses = meses;
        t(2800, s) = 2;
    }

    // 4. NIF boxes.
    void casillasNif() {
        if (!cedente.isEmpty()) {
            t(2051, s) = 1;
            t(2052, s) = NifAClave(cedente);
        }
        const QString cedente2 = c.texto(QStringLiteral("Nif2Cedente")).trimmed();
        const QString cedente3 = c.texto(QStringLiteral("Nif3Cedente")).trimmed();
        if (!cedente2.isEmpty()) t(2053, s) = NifAClave(cedente2);
        if (!cedente3.isEmpty()) t(2054, s) = NifAClave(cedente3);
        if (!beneficiario.isEmpty()) t(2055, s) = NifAClave(beneficiario);
    }

    // 5. Amount.
    void importe() {
        anual = categoria == 2 ? imp.familiaNumerosaEspecial : imp.familiaNumerosaGeneral;
        mensual = categoria == 2 ? imp.familiaNumerosaMensualEspecial : imp.familiaNumerosaMensualGeneral;
        deduccion = Moneda(anual * cuota);
        if (meses > 0 || parcial) deduccion = Moneda(mensual * (meses * cuota));
        // An advance received is charged against the deduction, which it
        // never replaces.
        anticipado = ImporteFila(c, tabla, QStringLiteral("ImporteAnticipado"));
        const Moneda dada = ImporteFila(c, tabla, QStringLiteral("ImporteDeduccion"));
        if (dada > 0) {
            anual = dada;
            deduccion = Redondear2(cuota * dada);
        }
        const Moneda excesoDado = ImporteFila(c, tabla, QStringLiteral("ExcesoFamiliaNumerosa"));
        if (cuota > 0 && excesoDado > 0) {
            t(1553, s) = excesoDado;
            t(1645, s) = enteroFila(c, tabla, QStringLiteral("HijosExcedenFamNum"));
            exceso = Redondear2(cuota * excesoDado);
        }
    }

    // 6. Amounts the user forced.
    void importesForzados() {
        const Moneda fD = ImporteFila(c, tabla, QStringLiteral("ForzarDedDeclarante"));
        const Moneda fDA = ImporteFila(c, tabla, QStringLiteral("ForzarDedAnticipadaDeclarante"));
        const Moneda fC = ImporteFila(c, tabla, QStringLiteral("ForzarDedConyuge"));
        const Moneda fCA = ImporteFila(c, tabla, QStringLiteral("ForzarDedAnticipadaConyuge"));
        if (persona == Persona::Declarante || (conjunta && v.modalidad == Modalidad::Conjunta)) {
            propia = fD;
            propiaAnticipada = fDA;
            otraAnticipada = fCA;
            forzado = fD + fDA + fC + fCA;
        } else if (persona == Persona::Conyuge) {
            propia = fC;
            propiaAnticipada = fCA;
            otraAnticipada = fDA;
            forzado = fD + fDA + fC + fCA;
        }
        propias = propia + propiaAnticipada;
    }

    // 7. Writing.
    void escribir() {
        if (propias > 0 || forzado > 0) {
            if (propia < kSinDeduccion) {
                t(2056, s) = t(397, s) = propia + exceso;
                t(2057, s) = t(398, s) = propiaAnticipada;
            } else {
                t(1906, s) = t(2048, s) = t(2049, s) = 0;
            }
        } else {
            t(2056, s) = t(397, s) = deduccion + exceso;
        }
        if (anticipado > 0 && propias.esCero()) t(2057, s) = t(398, s) = Redondear2(cuota * anticipado);
    }

    // 8. Anticipated payments of the two spouses.
    void anticipados() {
        if (!(anticipado > 0 || propias > 0 || forzado > 0)) return;
        if (t(2057, s) > 0) {
            t(2803, s) = t(2057, s);
            if (!(cuota == 1 || (v.modalidad != Modalidad::Conjunta && !cx.CompensacionConyugesCalculo)))
                t(2804, s) = t(2057, s);
        } else {
            t(2804, s) = anticipado;
        }
        if (otraAnticipada > 0) t(2804, s) = otraAnticipada;
    }

    // 9. Month count.
    void cuentaMeses() {
        if (v.meses == 0) {
            v.meses = enteroRedondeado(anual / mensual);
            if (!conyugeVivo && ascendientes > 1) {
                v.meses = std::min(v.meses * 2, 12);
                t(2800, s) = 1;
            }
        }
        if (t(2006, s) < v.meses) t(2006, s) = v.meses;
        if (conyugeVivo) {
            t(2801, s) = t(2800, s);
            if (t(2007, s) < v.meses) t(2007, s) = v.meses;
        }
    }

    const QString tabla = QStringLiteral("Contribuyentes");
    const bool conjunta;
    const TitularDeclaracion persona;
    const QString nifD;
    const QString nifC;
    const EstadoCivil ec;
    const int ascendientes;
    const int categoria;

    QString cedente, beneficiario;
    double cuota = 0;
    int meses = 0;
    bool parcial = false;  // the months count, even none
    int primeroTitulo = 1;  // the title's months of the year
    int ultimoTitulo = 12;
    Moneda anual, mensual, deduccion, anticipado, exceso;
    Moneda propia, propiaAnticipada, otraAnticipada, forzado, propias;
};

// The deduction for a disabled spouse of one slot visit, as its numbered
// steps; a step that answers false ends the visit's deduction there.
class EtapaConyugeDiscapacitado : EtapaFamilia {
public:
    EtapaConyugeDiscapacitado(EstadoCalculo& estado, int slot, const DatosPersona& datos, VisitaFamilia& visita,
                              const Fila& fila)
        : EtapaFamilia(estado, slot, datos, visita, fila) {}

    void calcular() {
        if (!entrada()) return;
        if (!derecho()) return;
        lineaDelSlot();
        if (!periodo()) return;
        topes();
        mesesMatrimonio();
        escribir();
    }

private:
    // 1. Entry: the line of the other spouse's disability.
    bool entrada() {
        if (dp.persona == Persona::Declarante) {
            if (cx.DedConyugeDiscapaConyuge != kSi) return false;
            if (!v.filas.conyuge)
                throw ErrorCalculo(QStringLiteral("No se ha podido leer la fila del cónyuge para la deducción por "
                                                  "cónyuge con discapacidad."));
            tabla = QStringLiteral("MiembrosUF");
            if (conyugeVivo) fin = fechaRegistro(*v.filas.conyuge, QStringLiteral("FechaFinDiscapacidad"), tabla);
            if (!fin.isValid() && cx.DiscapacidadConyuge <= 32) return false;
            fuente = v.filas.conyuge;
            columnaImporte = QStringLiteral("ImporteDeduccion");
            columnaAnticipado = QStringLiteral("ImporteAnticipado");
            rentas = e.TotalesPersona[2].RentasAnuales;
            discapacidad = cx.DiscapacidadConyuge;
            return true;
        }
        if (dp.persona == Persona::Conyuge) {
            if (cx.DedConyugeDiscapaDeclarante != kSi) return false;
            tabla = QStringLiteral("Contribuyentes");
            fin = fechaRegistro(c, QStringLiteral("FechaFinDiscapacidad"), tabla);
            if (!fin.isValid() && cx.DiscapacidadDeclarante <= 32) return false;
            fuente = &c;
            columnaImporte = QStringLiteral("ImporteDeduccionDiscapa");
            columnaAnticipado = QStringLiteral("ImporteAnticipadoDiscapa");
            rentas = e.TotalesPersona[1].RentasAnuales;
            discapacidad = cx.DiscapacidadDeclarante;
            return true;
        }
        return false;
    }

    // 2. Entitlement.
    bool derecho() {
        dado = ImporteFila(*fuente, tabla, columnaImporte);
        anticipado = ImporteFila(*fuente, tabla, columnaAnticipado);
        if (discapacidad > 32 && rentas > e.Constantes.importes->rentasMaximas.conyugeDiscapacidad) {
            dado = kSinDerecho;
            if (anticipado.esCero()) return false;
        }
        return true;
    }

    // 3. A second line of the slot goes to the annex line.
    void lineaDelSlot() {
        ls = t(2008, s).esCero() ? s : SlotAnexo;
        if (dp.persona == Persona::Declarante) {
            t(2008, ls) = fuente->entero(QStringLiteral("Contador"));
            t(1993, ls) = fuente->entero(QStringLiteral("Contador"));
        } else {
            t(2008, ls) = 999;
        }
        if (fuente->si(QStringLiteral("ConyugeDisOtroDeduccion"))) t(1992, ls) = 1;
        mesInicio = enteroFila(*fuente, tabla, QStringLiteral("MesInicioMatrimonio"));
        mesFin = enteroFila(*fuente, tabla, QStringLiteral("MesFinalMatrimonio"));
    }

    // 4. Period: the months before the disability's end, and before the
    // month in which either spouse died, the taxpayer or the disabled one
    // ("la disolución del matrimonio ... no se tendrá derecho a aplicar la
    // deducción correspondiente por ese mes"; Manual práctico de Renta
    // 2024, Parte 1, p. 1512).
    bool periodo() {
        t(2800, ls) = c.enBlanco(QStringLiteral("PeriodoImpositivo")) ? 1 : 2;
        calculado = imp.conyugeDiscapacidad;
        int ultimo = 12;
        if (fin.isValid()) {
            if (fin.year() < EjercicioFiscal) return false;  // the line written so far stays
            if (fin.year() == EjercicioFiscal) {
                ultimo = fin.month() - 1;
                t(2800, ls) = 2;
            }
        }
        const QDate muerteDelOtro =
            dp.persona == Persona::Declarante ? cx.FallecimientoConyuge : cx.FinPeriodoDeclarante;
        const int ultimoDelOtro = muerteDelOtro.isValid() ? muerteDelOtro.month() - 1 : 12;
        const int ultimoPropio = e.ultimoMesDeduccion(s);
        if (std::min(ultimoDelOtro, ultimoPropio) < ultimo) {
            ultimo = std::min(ultimoDelOtro, ultimoPropio);
            t(2800, ls) = 2;
        }
        if (ultimo < 12) calculado = Moneda(imp.conyugeDiscapacidadMensual * static_cast<double>(ultimo));
        return true;
    }

    // 5. Capping. A typed amount rules, and one without the right carries
    // only its advance; an advance alone is charged against the amount the
    // months give.
    void topes() {
        anticipado = std::min(anticipado, calculado);
        dado = std::min(dado, calculado);
        if (dado > 0 || dado == kSinDerecho) calculado = dado;
    }

    // 6. Months of marriage.
    void mesesMatrimonio() {
        if (calculado == imp.conyugeDiscapacidad) {
            const double mensual = imp.conyugeDiscapacidadMensual.d();
            if (mesInicio > 0 && mesFin > 0) calculado = Moneda(mensual * (mesFin - mesInicio + 1));
            else if (mesInicio > 0) calculado = Moneda(mensual * (13 - mesInicio));
            else if (mesFin > 0) calculado = Moneda(mensual * mesFin);
        }
        t(2009, ls) = 1;
        if (mesInicio > 0) {
            t(2010, ls) = mesInicio;
            t(2009, ls) = 0;
        }
        if (mesFin > 0) {
            t(2011, ls) = mesFin;
            t(2009, ls) = 0;
        }
    }

    // 7. Writing.
    void escribir() {
        if (calculado > 0) {
            t(2326, ls) += calculado;
            t(2012, s) += calculado;
            v.meses = enteroRedondeado(calculado / imp.conyugeDiscapacidadMensual);
        }
        t(2327, ls) += anticipado;
        t(2013, s) += anticipado;
        if (t(2006, s) < v.meses) t(2006, s) = v.meses;
        if (conyugeVivo && t(2007, s) < v.meses) t(2007, s) = v.meses;
    }

    const Fila* fuente = nullptr;
    QString columnaImporte, columnaAnticipado, tabla;
    QDate fin;
    Moneda rentas;
    int discapacidad = 0;
    Moneda dado, anticipado, calculado;
    int ls = 0;
    int mesInicio = 0;
    int mesFin = 0;
};

class Deducciones : public DeduccionesFamiliaPersona {
public:
    void FamiliaNumerosa(EstadoCalculo& e, int s, const DatosPersona& dp, int, VisitaFamilia& v) override {
        const Fila& c = v.filas.contribuyente ? *v.filas.contribuyente : filaVacia();
        if (c.enBlanco(QStringLiteral("NumeroFamiliaNumerosa"))) return;
        v.meses = 0;
        EtapaFamiliaNumerosa(e, s, dp, v, c).calcular();
    }

    void ConyugeDiscapacitado(EstadoCalculo& e, int s, const DatosPersona& dp, int, VisitaFamilia& v) override {
        const Fila& c = v.filas.contribuyente ? *v.filas.contribuyente : filaVacia();
        EtapaConyugeDiscapacitado(e, s, dp, v, c).calcular();
    }
};

}  // namespace

std::shared_ptr<DeduccionesFamiliaPersona> crearDeduccionesFamilia() { return std::make_shared<Deducciones>(); }

FilasHogar FilasDelHogar(ContextoCalculo& ctx, Fila& contribuyente, Fila& conyuge) {
    auto enFila = [](const db::Recordset* rs) { return rs && rs->abierto() && !rs->eof() && !rs->bof(); };
    FilasHogar filas;
    if (!enFila(ctx.RsContribuyentes.get())) return filas;
    contribuyente = Fila::desde(*ctx.RsContribuyentes);
    filas.contribuyente = &contribuyente;
    // The shared member recordset stands on the spouse's row when the code has one.
    const db::Recordset* rs = ctx.RsMiembrosUF.get();
    if (enFila(rs) && rs->texto(QStringLiteral("Parentesco")) == QStringLiteral("Cónyuge") &&
        rs->texto(QStringLiteral("Codigo")).compare(contribuyente.texto(QStringLiteral("Codigo")), Qt::CaseInsensitive) == 0) {
        conyuge = Fila::desde(*rs);
        filas.conyuge = &conyuge;
    }
    return filas;
}

}  // namespace vex::calc
