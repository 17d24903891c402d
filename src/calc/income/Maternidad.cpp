// The state maternity deduction of a child under 3 and its nursery increment,
// from the months and amounts kept on the family member's row.
#include "calc/income/Maternidad.h"

#include "calc/common/ContextoContribuyente.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/FilaMiembro.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/income/MiembrosFamiliaInt.h"
#include "datamodel/Disposicion.h"

#include <algorithm>

namespace vex::calc {

namespace {

const QString kAvisoMaternidad = QStringLiteral("Atención : Revise si tiene derecho a la deducción por maternidad");

FechasHijo fechas(const Fila& f) {
    return {FechaMiembro(f, QStringLiteral("FechaNacimiento")), FechaMiembro(f, QStringLiteral("FechaAdopcion"))};
}

// The months of the year whose last day comes before the third anniversary
// of `fecha`: all of them in the first years, those before its month in the
// third, none later.
int mesesAntesDeTresAnos(const QDate& fecha) {
    if (!fecha.isValid()) return 0;
    const int anos = EjercicioFiscal - fecha.year();
    return anos < 3 ? 12 : anos == 3 ? fecha.month() - 1 : 0;
}

// MesesConGuarderia with the year's amounts `d`. An adopted child counts
// the months up to its third birthday too, within the three years of the
// adoption: a child adopted at its birth is under three and gives the right
// on the same last days (pp. 1496, 1499).
MesesDelAno mesesConGuarderia(const FechasHijo& hijo, int ultimoMes, const DeduccionesFamilia& d) {
    MesesDelAno meses = MesesConMaternidad(hijo, ultimoMes);
    if (EjercicioFiscal - hijo.llegada().year() == 3) {
        const int menorDeTres = std::min(meses.ultimo, mesesAntesDeTresAnos(hijo.nacimiento));
        meses.ultimo = std::min(ultimoMes, std::max(d.mesesGuarderiaTresAnos, menorDeTres));
    }
    return meses;
}

// The most the maternity deduction of one child reaches in the year: 100 for
// each of `meses`, and 150 more when the mother, neither receiving
// unemployment benefits nor registered at the birth (AltaSegSoc), reached
// the 30 days of contributions after it in a month of this year up to
// `ultimoMes`: 1.200, or 1.350, a whole year (Manual práctico de Renta
// 2024, Parte 1, p. 1498).
Moneda maternidadMaxima(const Fila& f, const DeduccionesFamilia& d, int meses, int ultimoMes) {
    const int mesTreintaDias = familia::entero(f, QStringLiteral("MesCotiza"));
    const bool treintaDias = familia::entero(f, QStringLiteral("AltaSegSoc")) != 1 &&
                             familia::entero(f, QStringLiteral("AnoCotiza")) == EjercicioFiscal &&
                             mesTreintaDias >= 1 && mesTreintaDias <= ultimoMes;
    const Moneda porMeses = std::min(d.maternidadMaxima, Moneda(d.maternidadMensual * static_cast<double>(meses)));
    return treintaDias ? porMeses + d.maternidadTreintaDias : porMeses;
}

// The children, and the minors in guardianship or foster care, give the
// right; a grandchild or another descendant does not (Manual práctico de
// Renta 2024, Parte 1, p. 1496).
bool daDerecho(const Fila& f) {
    return f.primeraLetra(QStringLiteral("Parentesco")) == QLatin1String("H") ||
           (familia::esOtros(f) && EnTutelaOAcogimiento(f));
}

// Whether the row gives the child a deduction typed: its amount, advance,
// months, nursery expenses or increment.
bool deduccionTecleada(const Fila& f) {
    return familia::importe(f, QStringLiteral("ImporteMaternidad")) > 0 ||
           familia::importe(f, QStringLiteral("AnticipoMaternidad")) > 0 ||
           familia::entero(f, QStringLiteral("MesesMaternidad")) > 0 ||
           familia::importe(f, QStringLiteral("GuarderiasMaternidad")) > 0 ||
           familia::importe(f, QStringLiteral("DeduccionGuarderia")) > 0;
}

// The deduction is the mother's, or the father's or guardian's where she
// died or he has the sole custody, of a child that gives him its minimum
// (art. 81.1 LIRPF; Manual práctico de Renta 2024, Parte 1, pp. 1494-1495):
// a spouse whom the row's filiation does not name, of a child of the other
// spouse alone, has it in no return. Whatever was typed for her is told.
bool aplicaUnoQueNoEsSuPadre(EstadoCalculo& e, const Fila& f, const PersonaFila& aplica) {
    const PersonaFila padre = PersonaFila::deTexto(f.texto(QStringLiteral("Perceptor")));
    const bool deUnoSolo = padre == Persona::Declarante || padre == Persona::Conyuge;
    const bool deUnConyuge = aplica == Persona::Declarante || aplica == Persona::Conyuge;
    if (!deUnoSolo || !deUnConyuge || aplica == padre) return false;
    if (deduccionTecleada(f)) {
        const bool alConyuge = aplica == Persona::Conyuge;
        AvisarPorColumna(e, f, QStringLiteral("MiembrosUF"), QStringLiteral("AplicaMaternidad"),
                         QStringLiteral("nombra %1, y el hijo es solo %2 («Filiación»): la deducción por maternidad "
                                        "y su incremento por guardería, de la madre, o del padre si ella ha fallecido "
                                        "o él tiene la guarda y custodia exclusiva, no se han aplicado.")
                             .arg(alConyuge ? QStringLiteral("al cónyuge") : QStringLiteral("al declarante"),
                                  alConyuge ? QStringLiteral("del declarante") : QStringLiteral("del cónyuge")));
    }
    return true;
}

// Who applies the child's deduction: «Aplica deducción al», or where it is
// blank the mother by the sexes chosen, as the family screen works it out
// (AplicaMaternidadPorSexo): a row saved before the sexes were chosen is
// placed as the screen would place it now. Where a sex not chosen decides
// it and the row gives a deduction, the code stops naming the fields: the
// deduction is the mother's alone and she is not presumed.
PersonaFila quienAplica(const ContextoContribuyente& k, const Fila& f, int edad) {
    if (!f.enBlanco(QStringLiteral("AplicaMaternidad")))
        return PersonaFila::deLetra(f.primeraLetra(QStringLiteral("AplicaMaternidad")));
    // Without a deduction of the year nobody applies one.
    if (edad >= 4 || !deduccionTecleada(f)) return {};
    const std::optional<PersonaFila> madre =
        AplicaMaternidadPorSexo(k.SexoDeclarante, k.ConyugeInformado, k.SexoConyuge,
                                PersonaFila::deTexto(f.texto(QStringLiteral("Perceptor"))));
    if (madre) return *madre;
    QStringList sexos;
    if (k.SexoDeclarante.isEmpty()) sexos << CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("Sexo"));
    if (k.ConyugeInformado && k.SexoConyuge.isEmpty())
        sexos << CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Sexo")) + QStringLiteral(" del cónyuge");
    DetenerPorColumna(f, QStringLiteral("MiembrosUF"), QStringLiteral("AplicaMaternidad"),
                      QStringLiteral("está en blanco, y sin %1 no se sabe quién es la madre, a quien corresponde "
                                     "íntegra la deducción por maternidad (art. 81.1 LIRPF)")
                          .arg(sexos.join(QStringLiteral(" ni "))),
                      QStringLiteral("elija «Hombre» o «Mujer» en %1, o a quién se aplica en ese campo")
                          .arg(sexos.join(QStringLiteral(" y "))));
}

}  // namespace

void MaternidadGuarderia(EstadoCalculo& e, const Fila& f, int slot) {
    if (!daDerecho(f)) return;
    // The years of the year's end since the child came, also in the return
    // of a taxpayer who dies before its birthday: 0 born in the year, 3
    // turning three.
    const FechasHijo hijo = fechas(f);
    const int edad = EjercicioFiscal - hijo.llegada().year();
    TablaCasillas& t = e.Casillas;
    const DeduccionesFamilia& d = e.Constantes.importes->familia.deducciones;
    const TitularDeclaracion persona = e.personaFamiliar(slot);
    const PersonaFila aplica = quienAplica(e.Contexto, f, edad);
    if (aplicaUnoQueNoEsSuPadre(e, f, aplica)) return;
    const bool aplicaSlot = persona.conjunta() || (persona == Persona::Declarante && aplica == Persona::Declarante) ||
                            (persona == Persona::Conyuge && aplica == Persona::Conyuge);
    const Moneda importe = familia::importe(f, QStringLiteral("ImporteMaternidad"));
    const Moneda anticipo = familia::importe(f, QStringLiteral("AnticipoMaternidad"));
    const int meses = familia::entero(f, QStringLiteral("MesesMaternidad"));

    // A taxpayer who dies in the year takes the months before the one of
    // the death (the situation on each month's last day, p. 1497).
    const int ultimoMes = e.ultimoMesDeduccion(slot);

    // Nursery increment: neither above 1.000 nor above the expenses not
    // subsidised (Manual práctico de Renta 2024, Parte 1, p. 1501), nor above
    // its months, the one typed too.
    const Moneda gastos = familia::importe(f, QStringLiteral("GuarderiasMaternidad"));
    const int tecleados = familia::entero(f, QStringLiteral("MesesGuarderia"));
    if (gastos > 0 && edad < 4 && tecleados >= 1 && tecleados <= 12 && aplicaSlot) {
        const int posibles = mesesConGuarderia(hijo, ultimoMes, d).cuantos();
        const Moneda tope = std::min({d.guarderiaMaxima, gastos, Redondear2(posibles * d.guarderiaMensual)});
        const Moneda incremento = Redondear2(std::min(tecleados, posibles) * d.guarderiaMensual);
        const Moneda tecleado = familia::importe(f, QStringLiteral("DeduccionGuarderia"));
        t(1552, slot) += std::min(tecleado > 0 ? tecleado : incremento, tope);
    }

    // Maternity deduction: 100 a month typed, within the child's months; an
    // amount typed is the child's whole deduction, within its most.
    if (edad < 4 && importe.esCero() && meses > 0) e.AvisoMaternidad = kAvisoMaternidad;
    if (edad < 4 && (importe > 0 || anticipo > 0 || meses > 0) && aplicaSlot) {
        if (t(2006, slot).esCero()) t(2006, slot) = meses;
        if (t(2006, slot) > 12) t(2006, slot) = 12;
        if (e.Contexto.ConyugeVivo && t(2007, slot) < t(2006, slot)) t(2007, slot) = t(2006, slot);
        const int posibles = MesesConMaternidad(hijo, ultimoMes).cuantos();
        t(496, slot) += importe > 0 ? std::min(importe, maternidadMaxima(f, d, posibles, ultimoMes))
                                    : Moneda(d.maternidadMensual * static_cast<double>(std::min(meses, posibles)));
        if (edad == 0) t(2800, slot) = 1;
        if (edad == 3) t(2800, slot) = 2;
        t(630, slot) += anticipo;
    }
}

MesesDelAno MesesConMaternidad(const FechasHijo& hijo, int ultimoMes) {
    const QDate& llegada = hijo.llegada();
    const int edad = EjercicioFiscal - llegada.year();
    if (!llegada.isValid() || edad < 0 || edad > 3) return {};
    return {edad == 0 ? llegada.month() : 1, std::min(ultimoMes, mesesAntesDeTresAnos(llegada))};
}

MesesDelAno MesesConGuarderia(const FechasHijo& hijo, int ultimoMes) {
    static const DeduccionesFamilia d = ImportesDelEjercicio().familia.deducciones;
    return mesesConGuarderia(hijo, ultimoMes, d);
}

Moneda IncrementoGuarderia(Moneda total, const MesesMarcados& mesesGuarderia, int& cuenta,
                           const MesesMarcados& mesesDerecho, const MesesMarcados& mesesExcluidos) {
    static const double tope = ImportesDelEjercicio().familia.deducciones.guarderiaMensualCalculadora;
    const Moneda mensual = cuenta > 0 ? std::min(Moneda(total / static_cast<double>(cuenta)), Moneda(tope)) : Moneda();
    Moneda suma;
    for (std::size_t m = 0; m < 12; ++m) {
        if (mesesDerecho[m] && mesesGuarderia[m] && !mesesExcluidos[m]) suma += mensual;
        if (mesesExcluidos[m]) cuenta -= 1;
    }
    if (cuenta < 0) cuenta = 0;
    return std::min(suma, total);
}

}  // namespace vex::calc
