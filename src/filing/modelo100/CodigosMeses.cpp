// The special codes of the modelo 100 page fields for the deductions
// granted by months (maternity and nursery, large family, dependants) and
// the months of Social Security contribution. They fill the month
// placeholders of their slot themselves; the months they mark carry from
// line to line of one document (MesesMarcados, MesesActividad).
#include "base/FormatoEs.h"
#include "calc/common/FilaMiembro.h"
#include "filing/FormatearCampo.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"
#include "platform/ServicioMensajes.h"

#include <cmath>

namespace vex::presentacion::m100 {

namespace {

constexpr int kAnoEjercicio = 2024;
constexpr int kMeses = 12;
const QString kSi = QStringLiteral("Sí");
const QString kNo = QStringLiteral("No");

using Meses = std::array<bool, kMeses + 1>;  // months 1 to 12

QString dosCifras(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }

// Each marked month whose value in the table is 0 becomes 1.
void anadir(const Meses& meses, std::array<Moneda, 14>& tabla) {
    for (int m = 1; m <= kMeses; ++m)
        if (meses[static_cast<std::size_t>(m)] && tabla[static_cast<std::size_t>(m)].esCero())
            tabla[static_cast<std::size_t>(m)] = Moneda(1);
}

// Months 1, 2, ... marked while fewer than `n` are.
void primeros(Meses& meses, int n) {
    for (int m = 1; m <= kMeses && m <= n; ++m) meses[static_cast<std::size_t>(m)] = true;
}

// A date column of the current row: invalid when empty (or no row), a
// failure when it holds something that is not a date.
QDate fechaColumna(const db::Recordset& rs, const QString& columna) {
    QString v;
    leerCampo(rs, columna, v);
    if (v.trimmed().isEmpty()) return {};
    const QDate f = leerFecha(v.trimmed());
    if (!f.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(v.trimmed()));
    return f;
}

// The large family's start date; one of the year before counts as none.
QDate inicioFamiliaNumerosa(const Documento& d) {
    const QDate f = fechaColumna(d.tablas[slot::Contribuyentes], QStringLiteral("FechaInicioFamiliaNumerosa"));
    return f.isValid() && f.year() == kAnoEjercicio - 1 ? QDate() : f;
}

QDate caducidadFamiliaNumerosa(const Documento& d) {
    return fechaColumna(d.tablas[slot::Contribuyentes], QStringLiteral("FechaCaducidadFamiliaNumerosa"));
}

// A column read as a number, its text when not 0. An empty column (also a
// null one: the months of a later registration are typed only for the
// child whose mother had none at the birth) reads 0, so that no other
// descendant stops the document.
QString numeroOVacio(const db::Recordset& rs, const QString& columna) {
    QString v;
    leerCampo(rs, columna, v);
    if (v.trimmed().isEmpty()) return {};
    Moneda m;
    if (!leerMoneda(v.trimmed(), &m)) throw ErrorDocumento(QStringLiteral("«%1» no es un número.").arg(v.trimmed()));
    return m.esCero() ? QString() : v.trimmed();
}

// Who applies the child's maternity deduction, as the calculation took it:
// «Aplica deducción al», or where it is blank the mother by the sexes chosen.
calc::PersonaFila quienAplica(CampoEspecial& c) {
    const QString aplica = c.campo(QStringLiteral("AplicaMaternidad"));
    if (!aplica.trimmed().isEmpty()) return calc::PersonaFila::deTexto(aplica);
    const ValoresCalculo& v = c.d.valores;
    return calc::AplicaMaternidadPorSexo(v.SexoCalculoDeclarante, v.ConyugeRegistrado != 0, v.SexoCalculoConyuge,
                                         calc::PersonaFila::deTexto(c.campo(QStringLiteral("Perceptor"))))
        .value_or(calc::PersonaFila());
}

// E072, nursery and the mother's registration with Social Security.
void guarderia(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    db::Recordset& rs = c.rs();
    Meses guarderia{}, infancia{};
    Moneda gasto;
    int edad = 0;
    const bool compensacion = c.d.valores.HayCompensacionConyuges != 0;
    const QStringList conyuge = {QStringLiteral("#CONYUMAT#"), QStringLiteral("#CONYUMES#"), QStringLiteral("#CONYUANO#")};
    const QStringList declarante = {QStringLiteral("#DECLAMAT#"), QStringLiteral("#DECLAMES#"), QStringLiteral("#DECLAANO#")};
    bool rellenas = false;
    if (c.caja5() > 0 && (c.caja(496) + c.caja(1552) > 0 || compensacion)) {
        if (!c.buscar(c.caja5())) {
            avisar(QStringLiteral("error impresion guarderias"), QStringLiteral("Información"));
        } else {
            const calc::PersonaFila quien = quienAplica(c);
            gasto = leerNumero(rs, QStringLiteral("GuarderiasMaternidad"));
            const QDate nacimiento = fechaColumna(rs, QStringLiteral("FechaNacimiento"));
            edad = kAnoEjercicio - (nacimiento.isValid() ? nacimiento.year() : 0);
            // With the spouses' compensation, a deduction the other spouse applies.
            const bool delOtro = compensacion && ((c.d.esConyuge() && quien == calc::Persona::Declarante) ||
                                                  (c.d.esDeclarante() && quien == calc::Persona::Conyuge));
            for (int m = 1; m <= kMeses; ++m) {
                guarderia[static_cast<std::size_t>(m)] = leerNumero(rs, QStringLiteral("MesGuarderia") + dosCifras(m)) > 0;
                infancia[static_cast<std::size_t>(m)] = leerNumero(rs, QStringLiteral("Infancia") + dosCifras(m)) > 0;
            }
            const bool propia = !delOtro && (quien == calc::Persona::Declarante || !c.d.esConjunta());
            const QStringList& vacias = propia ? conyuge : declarante;
            const QStringList& llenas = propia ? declarante : conyuge;
            for (const QString& p : vacias) c.reemplazar(p, QString());
            if (leerNumero(rs, QStringLiteral("AltaSegSoc")) == 1) {
                c.reemplazar(llenas[0], QStringLiteral("1"));
                c.reemplazar(llenas[1], QString());
                c.reemplazar(llenas[2], QString());
            } else {
                c.reemplazar(llenas[0], QString());
                c.reemplazar(llenas[1], numeroOVacio(rs, QStringLiteral("MesCotiza")));
                c.reemplazar(llenas[2], numeroOVacio(rs, QStringLiteral("AnoCotiza")));
            }
            rellenas = true;
        }
    }
    if (!rellenas)
        for (const QString& p : declarante + conyuge) c.reemplazar(p, QString());
    if (!((c.caja(1552) > 0 && c.caja5() > 0) || (c.caja(1101) > 0 && (gasto > 0 || edad < 4)))) gasto = Moneda();
    QString valor;
    if (gasto > 0) {
        c.marcarPagina();
        valor = FormatearCampoXML(TextoImporte(gasto), l.Formato, l.Longitud, 0).trimmed();
    }
    c.reemplazar(QStringLiteral("#GUARDERIA#"), valor);
    for (int m = 1; m <= kMeses; ++m) {
        c.reemplazar(QStringLiteral("#G%1#").arg(dosCifras(m)), guarderia[static_cast<std::size_t>(m)] ? QStringLiteral("1") : QString());
        c.reemplazar(QStringLiteral("#INFA%1#").arg(dosCifras(m)), infancia[static_cast<std::size_t>(m)] ? QStringLiteral("1") : QString());
    }
}

// The mother's record of contributions (the declarant's or the spouse's):
// her months of activity replace those of the table.
void actividadMadre(CampoEspecial& c, const calc::PersonaFila& quien);

// E072, the months of maternity, of the large family and of the monthly
// deductions, kept for the lines that follow.
void mesesMaternidad(CampoEspecial& c) {
    Documento& d = c.d;
    db::Recordset& rs = c.rs();
    Meses meses{};
    if (c.caja5() > 0) {
        int restantes = static_cast<int>(CampoEspecial::entero(leerNumero(rs, QStringLiteral("MesesMaternidad"))));
        const QDate nacimiento = fechaColumna(rs, QStringLiteral("FechaNacimiento"));
        const QDate adopcion = fechaColumna(rs, QStringLiteral("FechaAdopcion"));
        const QDate referencia = adopcion.isValid() ? adopcion : nacimiento;
        const int edad = kAnoEjercicio - (referencia.isValid() ? referencia.year() : 0);
        const calc::PersonaFila quien = quienAplica(c);
        if (edad == 0) {
            // Born (or adopted) in the year: the months from the birth on,
            // as many as the deduction pays.
            int limite = c.caja(496) == 1200 ? kMeses : static_cast<int>(CampoEspecial::entero(Moneda(c.caja(496) / 100.0)));
            const Moneda otra = casilla(c.b.companeras, 496);
            if (c.caja(1101) > 0 && c.caja(496).esCero() && otra > 0)
                limite = static_cast<int>(CampoEspecial::entero(Moneda(otra / 100.0)));
            restantes = qMin(restantes, limite);
            for (int m = nacimiento.isValid() ? nacimiento.month() : 1; m <= kMeses && restantes >= 1; ++m, --restantes)
                meses[static_cast<std::size_t>(m)] = true;
        } else {
            primeros(meses, restantes);
        }
        anadir(meses, d.mesesMarcados);
        anadir(meses, d.mesesActividad);
        if (edad <= 3) actividadMadre(c, quien);
    }
    if (c.caja(2056) > 0) {
        const QDate inicio = inicioFamiliaNumerosa(d);
        const QDate caducidad = caducidadFamiliaNumerosa(d);
        if (inicio.isValid())
            for (int m = inicio.month(); m <= kMeses; ++m) meses[static_cast<std::size_t>(m)] = true;
        if (caducidad.isValid()) primeros(meses, caducidad.month() - 1);
        anadir(meses, d.mesesMarcados);
    }
    for (int caja : {2012, 2037, 2046}) {
        if (c.caja(caja) <= 0) continue;
        const double n = qMin(c.caja(caja).d() / 100.0, static_cast<double>(kMeses));
        if (c.caja(2800) == 1 && n != kMeses) {
            double quedan = n;
            for (int m = kMeses; m >= 1 && quedan > 0; --m, quedan -= 1) meses[static_cast<std::size_t>(m)] = true;
        } else {
            primeros(meses, static_cast<int>(std::nearbyint(n)));
        }
        anadir(meses, d.mesesMarcados);
    }
}

}  // namespace

// E072: the months of the nursery and of the maternity deduction.
void guarderiaYMaternidad(CampoEspecial& c) {
    guarderia(c);
    mesesMaternidad(c);
}

// E075: the children above the large family's minimum, month by month.
void hijosExcedentesPorMes(CampoEspecial& c) {
    Documento& d = c.d;
    Meses meses{};
    Moneda n;
    const bool compensacion = d.valores.HayCompensacionConyuges != 0 && casilla(c.b.companeras, 1553) > 0;
    if (c.caja5() > 0 || compensacion) {
        int k = 0;
        if (compensacion) {
            k = static_cast<int>(std::floor(casilla(c.b.companeras, c.l().Casilla) / 50.0));
            if (c.caja(1645).esCero())
                ponerCasilla(c.b.casillas, 1645, leerNumero(d.tablas[slot::Contribuyentes], QStringLiteral("HijosExcedenFamNum")));
        } else {
            k = static_cast<int>(std::floor(c.caja5() / 50.0));
        }
        n = c.caja(1645);
        c.marcarPagina();
        const QDate inicio = inicioFamiliaNumerosa(d);
        const QDate fin = caducidadFamiliaNumerosa(d);
        const int desde = inicio.isValid() ? inicio.month() : 1;
        const int hasta = fin.isValid() ? fin.month() - 1 : kMeses;
        for (int m = desde; m <= hasta && k > 0; ++m) {
            // With both dates only the months of activity count.
            if (inicio.isValid() && fin.isValid() && d.mesesActividad[static_cast<std::size_t>(m)] <= 0) continue;
            meses[static_cast<std::size_t>(m)] = true;
            --k;
        }
    }
    const QString numero = QString::number(CampoEspecial::entero(n));
    for (int m = 1; m <= kMeses; ++m)
        c.reemplazar(QStringLiteral("#EXCE%1#").arg(dosCifras(m)), meses[static_cast<std::size_t>(m)] ? numero : QString());
}

namespace {

bool conDatos(const Cotizacion& r) { return r.MesesCompletos == kSi || r.MesesCompletos == kNo; }

// The months of a person's contribution: "1" for the whole year, else each
// month's mark ("100") or amount, or the first `meses` months.
void mesesCotizados(CampoEspecial& c, int meses, bool detalle, const QString& anual, QChar sufijo) {
    const std::array<Moneda, 14>& marcados = c.d.mesesMarcados;
    c.reemplazar(anual, meses >= kMeses ? QStringLiteral("1") : QString());
    for (int m = 1; m <= kMeses; ++m) {
        QString v;
        if (meses >= 1 && meses < kMeses) {
            const Moneda valor = marcados[static_cast<std::size_t>(m)];
            if (!detalle) v = m <= meses ? QStringLiteral("100") : QString();
            else if (valor == 1) v = QStringLiteral("100");
            else if (valor > 0) v = FormatearCampoXML(TextoImporte(valor), FormatoLinea::Numero, 13, 0).trimmed();
        }
        c.reemplazar(u'#' + dosCifras(m) + sufijo + u'#', v);
    }
}

void tomarCotizacion(Documento& d, const Cotizacion& r, int& meses) {
    for (int m = 1; m <= kMeses; ++m) d.mesesMarcados[static_cast<std::size_t>(m)] = r.Importe[static_cast<std::size_t>(m)];
    meses = r.MesesCompletos == kSi ? kMeses : 1;
}

}  // namespace

// E028: the months of Social Security contribution of declarant and spouse.
void mesesCotizacion(CampoEspecial& c) {
    Documento& d = c.d;
    c.marcarPagina();
    const auto B = [&](int n) { return c.caja(n); };
    const auto K = [&](int n) { return casilla(c.b.companeras, n); };
    // The block's return: the joint one, the declarant's, the spouse's (none
    // for a member's block).
    const std::optional<calc::TitularDeclaracion> titular = c.b.persona.declaracion();
    const bool delDeclarante = titular == calc::TitularDeclaracion::declarante();
    const bool delConyuge = titular == calc::TitularDeclaracion::conyuge();
    const bool deLaConjunta = titular && titular->conjunta();
    Moneda dec, con, detalle;
    if (d.esConjunta() || B(1101) > 0) {
        if (delDeclarante) {
            dec = K(2006), con = B(2007), detalle = K(2800);
        } else {
            dec = B(2006), con = K(2007), detalle = B(2800);
        }
        if (B(1101) > 0 || d.valores.HayConyuge != 0) {
            if (B(2006) > 0) dec = con = B(2006);
            if (B(2007) > 0) dec = con = B(2007);
            if (B(2800) > 0) detalle = B(2800);
        }
    } else if (delConyuge) {
        dec = B(2007), con = B(2006), detalle = B(2800);
    } else {
        dec = B(2006), con = B(2007), detalle = B(2800);
    }
    int mesesDec = static_cast<int>(CampoEspecial::entero(dec));
    int mesesCon = static_cast<int>(CampoEspecial::entero(con));
    bool conDetalle = detalle > 0;
    // The record of the block's person, found by the NIF of the calculation
    // (the spouse's record wins when both match).
    int usado = 0;
    if (delDeclarante || deLaConjunta || delConyuge) {
        const QString& nif = delConyuge ? d.valores.NifCalculoConyuge : d.valores.NifCalculoDeclarante;
        for (int r = 1; r <= 2; ++r)
            if (!nif.isEmpty() && d.cotizaciones[static_cast<std::size_t>(r)].Nif == nif) usado = r;
        if (usado && !conDatos(d.cotizaciones[static_cast<std::size_t>(usado)])) usado = 0;
    }
    if (usado) {
        tomarCotizacion(d, d.cotizaciones[static_cast<std::size_t>(usado)], mesesDec);
        conDetalle = true;
    }
    mesesCotizados(c, mesesDec, conDetalle, QStringLiteral("#COTIZADEC#"), u'D');
    if (usado) tomarCotizacion(d, d.cotizaciones[static_cast<std::size_t>(3 - usado)], mesesCon);
    mesesCotizados(c, mesesCon, true, QStringLiteral("#COTIZACON#"), u'C');
}

namespace {

void actividadMadre(CampoEspecial& c, const calc::PersonaFila& quien) {
    Documento& d = c.d;
    const Cotizacion& r1 = d.cotizaciones[1];
    const Cotizacion& r2 = d.cotizaciones[2];
    const auto completo = [](const Cotizacion& r) { return r.EjerActCompletos == kSi || r.EjerActCompletos == kNo; };
    const Cotizacion* madre = nullptr;
    if (((d.valores.SexoCalculoDeclarante == u"M" && r1.Nif == d.valores.NifCalculoDeclarante) ||
         quien == calc::Persona::Declarante) &&
        completo(r1))
        madre = &r1;
    if (((d.valores.SexoCalculoConyuge == u"M" && r2.Nif == d.valores.NifCalculoConyuge) ||
         quien == calc::Persona::Conyuge) &&
        completo(r2))
        madre = &r2;
    if (!madre) return;
    d.mesesActividad.fill(Moneda());
    for (int m = 1; m <= kMeses; ++m)
        if (madre->EjerAct[static_cast<std::size_t>(m)]) d.mesesActividad[static_cast<std::size_t>(m)] = Moneda(1);
    if (madre->EjerActCompletos == kSi) d.mesesActividad[13] = Moneda(1);
}

}  // namespace

}  // namespace vex::presentacion::m100
