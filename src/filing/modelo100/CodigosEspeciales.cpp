// The special codes of the modelo 100 page fields that work their value out
// of the return's boxes, the identification rows or the taxpayer's record.
#include "base/FormatoEs.h"
#include "base/Nif.h"
#include "base/Textos.h"
#include "calc/common/CodigoNif.h"
#include "filing/FormatearCampo.h"
#include "datamodel/Disposicion.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"

#include <algorithm>
#include <map>

namespace vex::presentacion::m100 {

namespace {

// The fiscal year in the agency's form of a period.
const QString kPeriodo = QStringLiteral("20240A");
constexpr int kEjercicio = 2024;

QString siNo(bool si) { return si ? QStringLiteral("SI") : QStringLiteral("NO"); }

// The identification value of the line (column 6 of the identification
// row of column 2).
QString identificacion(const CampoEspecial& c, bool conPareja) {
    return c.d.valorIdentificacion(c.l().Tabla, c.l().Campo, conPareja);
}

}  // namespace

// E000: a run of blanks or zeros as long as column 5 says.
void relleno(CampoEspecial& c) {
    const int n = qMax(0, c.l().Casilla);
    c.escribir(QString(n, c.l().Formato == FormatoLinea::Texto ? u' ' : u'0'));
}

// E001: the date of death in the year of the person the document is of
// ("Si el declarante ha fallecido en el año 2024 (antes del 31-12), indique
// la fecha de fallecimiento"): the end of the declarant's tax period, or the
// spouse's death on her own document, as the calculation read them. A joint
// return is never of one who died (art. 84.2.4º LIRPF), nor does a member's
// own document name one.
void fechaPersona(CampoEspecial& c) {
    QDate muerte;
    if (c.d.esDeclarante()) muerte = c.d.valores.FallecimientoDeclarante;
    else if (c.d.esConyuge()) muerte = c.d.valores.FallecimientoConyuge;
    c.escribir(muerte.isValid() ? muerte.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// E007: the identification text; a lone "," is not written.
void textoIdentificacion(CampoEspecial& c) {
    if (c.l().Tabla < 0 || c.l().Tabla >= static_cast<int>(c.d.identificacion.size()))
        throw ErrorDocumento(QStringLiteral("La declaración no tiene la fila de identificación %1.").arg(c.l().Tabla));
    const QString v = identificacion(c, false).trimmed();
    if (v != u",") c.escribir(v);
}

// E009: who the box names: declarant, spouse, child or common.
void parentescoDeCasilla(CampoEspecial& c) {
    const Moneda m = c.caja5();
    QString v;
    if (m == 2) v = QStringLiteral("DECLARANTE");
    else if (m == 3) v = QStringLiteral("CONYUGE");
    else if (m == 4 || m == 5) v = QStringLiteral("HIJO");
    else if (m == 10) v = QStringLiteral("COMUN");
    c.escribir(v);
}

namespace {

// What the taxpayer screen would not have kept of the account an E015 line
// files, from the identification row `s` ("" when nothing): the screen works
// out the control digits from the entity, office and number and the IBAN
// from the whole account as they are typed, so a row stored otherwise would
// send the refund or the direct debit to no account.
QString faltaEnCuenta(const Documento& d, int s, const QString& para) {
    const auto parte = [&](const char* columna) { return d.valorIdentificacion(s, QString::fromLatin1(columna), false).trimmed(); };
    const QString iban = parte("BancoIBAN2"), entidad = parte("BancoEntidad2"), oficina = parte("BancoOficina2"),
                  dc = parte("BancoDC2"), numero = parte("BancoCuenta2");
    const QString cuenta = QStringList{iban, entidad, oficina, dc, numero}.join(u' ').simplified();
    const QString tabla = d.tablaIdentificacion(s);
    // A member's row keeps the account's parts without the "2".
    const auto campo = [&](const char* columna) {
        QString n = QString::fromLatin1(columna);
        if (tabla != u"Contribuyentes") n.chop(1);
        return CampoEnPantalla(tabla, n);
    };
    const struct {
        const QString& texto;
        int cifras;
        const char* columna;
    } partes[] = {{entidad, 4, "BancoEntidad2"}, {oficina, 4, "BancoOficina2"}, {dc, 2, "BancoDC2"}, {numero, 10, "BancoCuenta2"}};
    for (const auto& p : partes)
        if (p.texto.size() != p.cifras || !std::all_of(p.texto.begin(), p.texto.end(), [](QChar x) { return x.isDigit(); }))
            return QStringLiteral("la cuenta «%1» %2 no es una cuenta: %3 ha de tener %4 cifras.")
                .arg(cuenta, para, campo(p.columna))
                .arg(p.cifras);
    if (const QString debidos = ValidarDCBanco(entidad, oficina, QString(), numero, false); debidos != dc)
        return QStringLiteral("la cuenta «%1» %2 tiene mal sus dígitos de control: «%3», y los de esa entidad, oficina y "
                              "número son «%4». Corrija %5.")
            .arg(cuenta, para, dc, debidos, campo("BancoDC2"));
    const QString debido = ValidarIBAN(QStringLiteral("ES"), entidad + oficina + dc + numero);
    if (iban.isEmpty())
        return QStringLiteral("la cuenta «%1» %2 no tiene IBAN, y el de esa cuenta es «%3». Rellene %4.")
            .arg(cuenta, para, debido, campo("BancoIBAN2"));
    if (iban != debido)
        return QStringLiteral("la cuenta «%1» %2 tiene mal el IBAN: «%3», y el de esa cuenta es «%4». Corrija %5.")
            .arg(cuenta, para, iban, debido, campo("BancoIBAN2"));
    return {};
}

}  // namespace

// E015: the payment and the refund of the result.
void pagoYDevolucion(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    QString reserva;
    if (c.d.esMiembro() && !l.Campo.isEmpty() && c.d.hayIdentificacion(l.Tabla))
        leerCampoNoNulo(c.d.identificacion[static_cast<std::size_t>(l.Tabla)], l.Campo, reserva);
    // The filer's row; in the joint return, whose taxpayers are both
    // spouses, the partner's when it has none (and a spouse takes part). An
    // individual return's payment and refund go through an account of its
    // filer's own (a refund to the account "que el obligado tributario ...
    // indique como de su titularidad", Reglamento general de gestión e
    // inspección, RD 1065/2007; a debit, art. 38 RGR), never another
    // person's.
    int filaTitular = l.Tabla;
    const auto titular = [&] {
        if (l.Campo.isEmpty()) return reserva;
        const QString v = identificacion(c, false).trimmed();
        if (!v.isEmpty()) return v;
        const QString pareja = identificacion(c, c.d.esConjunta()).trimmed();
        if (!pareja.isEmpty()) filaTitular = 1;
        return pareja.isEmpty() ? reserva : pareja;
    };
    const auto k = [&](int n) { return c.caja(n); };
    Moneda t = k(171);
    if (t.esCero()) t = k(251);
    if (t.esCero()) t = k(90);
    if (!k(169).esCero()) t = k(171);
    const int sel = l.Casilla;
    QString v;
    if (sel >= 1 && sel <= 3) {
        if (!(k(160) == 1 || k(171) < 0 || t <= 0)) {
            if (!l.Campo.isEmpty()) v = k(254) == 2 ? QString() : titular();
            if (sel == 1) v = siNo(k(254) == 3);
            if (sel == 3) {
                Moneda r = k(171);
                if (r.esCero()) r = k(90);
                if (!k(169).esCero()) r = k(171);
                v = FormatoImportes(r);
            }
        }
    } else if (sel >= 4 && sel <= 8) {
        if (!(k(160) != 1 || k(171) < 0 || t <= 0)) {
            if (!l.Campo.isEmpty()) v = titular();
            if (sel == 6) v = siNo(k(785) == 1);
            if (sel == 7 && k(254) != 3) v.clear();
            if (sel == 8 && !(k(254) != 3 && k(785) == 1)) v.clear();
            if (sel == 4) v = FormatoImportes(k(251).esCero() ? k(90) : k(251));
            if (sel == 5) v = FormatoImportes(k(172));
        }
    } else if (sel == 9) {
        Moneda r = -k(171);
        if (r.esCero()) r = k(99);
        if (!k(169).esCero()) r = -k(171);
        v = FormatoImportes(r < 0 ? Moneda() : r);
    } else if (sel == 10) {
        const bool escrito = k(562) > 0 || k(3559) > 0 ? k(90) < 0 && k(171) < 0 && k(253) != 3
                                                       : k(90) < 0 && k(171).esCero() && k(253) != 3;
        if (escrito) v = titular();
        // The schema lets the refund go without an account, but the agency
        // could not pay it: the adviser is told.
        if (escrito && v.isEmpty())
            c.d.avisos << (c.d.esConjunta() ? QStringLiteral("la cuenta bancaria de la devolución (%1): ni el "
                                                             "contribuyente ni la declaración tienen una.")
                                            : QStringLiteral("la cuenta bancaria de la devolución (%1): el "
                                                             "contribuyente no tiene una suya."))
                              .arg(l.EtiquetaXML);
    }
    if (!v.isEmpty() && l.Campo == u"CuentaBancaria")
        if (const QString falta = faltaEnCuenta(c.d, filaTitular, sel == 10 ? QStringLiteral("de la devolución")
                                                                           : QStringLiteral("del ingreso"));
            !falta.isEmpty()) {
            c.d.rechazar(falta);
            return;
        }
    c.escribir(v);
}

// E016: a mark from a box, in the form the element takes (1/2, SI/NO).
void marcaDeCasilla(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    const Moneda m = c.caja5();
    QString v;
    if (m > 0) {
        if (m == l.Casilla2 || m > 3) v = l.ValorComparar;
        if (v == u"X") v = l.Longitud == 2 ? QStringLiteral("SI") : QStringLiteral("1");
        else v = l.Longitud == 2 ? QStringLiteral("NO") : l.Longitud == 3 ? QString() : QStringLiteral("2");
        if (m == 3 && (l.Casilla == 2385 || l.Casilla == 2399 || l.Casilla == 2420 || l.Casilla == 2434))
            v = QStringLiteral("1");
        if (l.EtiquetaXML == u"ARREFAM") {
            if (v == u"1") v = QStringLiteral("SI");
            else if (v.isEmpty()) v = QStringLiteral("NO");
        }
    } else if (l.Casilla2 >= 1 && c.caja9() > 0) {
        v = l.Longitud == 3 ? QString() : QStringLiteral("NO");
    }
    c.escribir(v);
}

// E018: the letter of the result (to pay, direct debit, nil, refund, waived).
void letraResultado(CampoEspecial& c) {
    QString v;
    if (c.l().Casilla == 90) {
        if (c.caja(171) > 0) v = QStringLiteral("I");
        else v = c.caja(90) > 0 ? QStringLiteral("I") : c.caja(90).esCero() ? QStringLiteral("N") : QStringLiteral("D");
        if (v == u"I" && c.caja(254) == 3) v = QStringLiteral("U");
        if (v == u"D" && c.caja(253) == 3) v = QStringLiteral("R");
    } else {
        v = c.caja5() > 0 ? QStringLiteral("I") : QStringLiteral("N");
        if (v == u"I" && c.caja(1210) == 3) v = QStringLiteral("U");
    }
    c.escribir(v);
}

// E019: "X" for the line of the return's taxation (joint or individual).
void marcaTributacion(CampoEspecial& c) {
    const bool x = c.d.esConjunta() ? c.l().Casilla == 2 : c.l().Casilla == 1;
    c.escribir(x ? QStringLiteral("X") : QString());
}

namespace {

bool esTelefono(const QString& columna) {
    return columna.startsWith(u"Telefono") || columna.startsWith(u"Movil");
}

}  // namespace

// E021: an identification text, with a choice for the church's allocation.
void identificacionConAsignacion(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    QString v = c.d.esMiembro() && l.Tabla != 0 ? QString() : identificacion(c, true);
    if (l.Campo == u"Iglesia") {
        const QString primera = LetraDeValor(v);
        if (primera != l.ValorComparar && primera != u"3") {
            c.escribir(QString());
            return;
        }
        v = l.ValorSalida;
    }
    if (v.trimmed().isEmpty() || v.trimmed() == u"0") v = c.campo();
    if (esTelefono(l.Campo)) v = FormatearCampoAEAT(v, FormatoLinea::Telefono, l.Longitud, 0);
    c.escribir(v);
}

// E022: "1" when the box holds more than 0, else "0".
void indicadorDeCasilla(CampoEspecial& c) { c.escribir(c.caja5() > 0 ? QStringLiteral("1") : QStringLiteral("0")); }

// E023: a person's code letter (civil status, regime, community...).
void letraDePersona(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    QString v;
    leerCampoNoNulo(c.rs(), l.Campo, v);
    if (l.Campo == u"ComunidadAutonoma") {
        v = identificacion(c, false);
        if (!l.ValorSalida.isEmpty()) {
            c.escribir(v == l.ValorComparar ? QStringLiteral("1") : QStringLiteral("0"));
            return;
        }
    } else {
        v = SinBlancosIniciales(v);
        v = v.size() > 1 ? v.left(1) : QStringLiteral("S");
    }
    if (c.d.esMiembro()) {
        if (!c.d.hayIdentificacion(l.Tabla) || l.Campo == u"RegimenEconomico") return;
        const QString propio = identificacion(c, false);
        if (!propio.trimmed().isEmpty()) v = propio;
        if (v.isEmpty() && l.Tabla == 0 && c.d.conyugeParticipa && c.d.hayIdentificacion(1))
            leerCampo(c.d.identificacion[1], l.Campo, v);
    }
    if (c.d.esConyuge() && l.Campo == u"EstadoCivil") {
        QString periodo;
        leerCampo(c.d.tablas[slot::ConyugeMiembros], QStringLiteral("PeriodoImpositivo"), periodo);
        if (!periodo.trimmed().isEmpty()) v = QStringLiteral("C");
    }
    // The declarant's status on 31 December: widowed when the record still
    // says married beside a spouse who died.
    if ((c.d.esDeclarante() || c.d.esConjunta()) && l.Campo == u"EstadoCivil" && v == u"C" &&
        c.d.valores.LetraEstadoCivil == EstadoCivil::Viudo)
        v = QStringLiteral("V");
    c.escribir(v != l.ValorComparar || l.Campo == u"EstadoCivil" ? v : l.ValorSalida);
}

// E024: an identification text unless the refund goes elsewhere (box 1210).
void identificacionSegunDevolucion(CampoEspecial& c) {
    const Moneda m = c.caja(1210);
    if (m == 0 || m == 1 || m == 2) {
        c.escribir(QString());
        return;
    }
    const int s = c.l().Tabla;
    QString v;
    if (s > 1) {
        v = c.campo();
    } else {
        if (!c.d.hayIdentificacion(s)) return;
        v = identificacion(c, true);
    }
    if (!v.isEmpty()) c.escribir(v);
}

// E025: the fiscal year as the agency writes a period.
void periodoEjercicio(CampoEspecial& c) { c.escribir(kPeriodo); }

// E026: an activity heading held in a box.
void epigrafeDeCasilla(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    LineaDiseno& l = c.l();
    QString v = TextoImporte(c.caja5()).remove(u' ');
    if (v == u"4531" || v == u"65941" || v == u"69191") v.chop(1);
    if ((v == u"421" || v == u"422" || v == u"423" || v == u"424" || v == u"425") && c.caja(l.Casilla - 2) != 5)
        v.prepend(u'0');
    if (v.size() != 2) {
        c.escribir(v);
        return;
    }
    const FormatoLinea letra = l.Formato;
    const int longitud = l.Longitud;
    l.Formato = FormatoLinea::Numero;
    l.Longitud = 3;
    c.escribir(v);
    c.l().Formato = letra;
    c.l().Longitud = longitud;
}

// E027: the sum of the boxes of columns 5 and 9.
void sumaDeCasillas(CampoEspecial& c) {
    Moneda suma = c.caja5() + c.caja9();
    if (c.l().Formato == FormatoLinea::Decimal) suma = Moneda(suma * 100.0);
    c.escribir(importeAlineado(suma));
}

// E029: the personal data of a person block, with the other persons' rows
// standing in for a missing value, but for the sex: a person's own choice.
void datosPersonales(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    const int s = l.Tabla;
    QString v = l.Formato == FormatoLinea::Numero || l.Formato == FormatoLinea::Fecha ? QStringLiteral("0") : QString();
    if (!c.d.hayIdentificacion(s)) {
        c.escribir(v);
        return;
    }
    v = identificacion(c, false);
    const auto vacio = [&] { return v.trimmed().isEmpty() || v.trimmed() == u"0"; };
    if (vacio() && l.Casilla2 == 0 && l.Campo != u"Sexo") {
        if (s == 1) {
            v = c.d.valorIdentificacion(0, l.Campo, false);
        } else if (s + 1 < static_cast<int>(c.d.identificacion.size())) {
            v = c.d.valorIdentificacion(s + 1, l.Campo, false);
        } else if (c.d.esMiembro() && vacio()) {
            if (l.Campo == u"CodigoProvincia") {
                const QString cp = c.campo(QStringLiteral("CodigoPostal"));
                v = cp.size() < 3 ? cp : cp.left(2);
            } else if (l.Campo == u"Nacionalidad1") {
                const QString n = c.campo(QStringLiteral("Nacionalidad"));
                v = LetraDeValor(n);
                if (v.isEmpty()) v = QStringLiteral("0");
            } else {
                v = c.campo();
            }
        }
    }
    if (l.Campo == u"Nacionalidad1" && v.isEmpty()) v = c.caja(137) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (!l.ValorSalida.isEmpty()) {
        if (l.Campo == u"Sexo") {
            // What the adviser chose (SEXO_D, SEXO_C): never presumed.
            v = LetraDeValor(v);
            if (v.isEmpty()) throw ErrorDocumento(QStringLiteral("El sexo está en blanco y no se presume."));
        } else if (l.Campo == u"Solicitud" && !v.isEmpty()) {
            v = SinBlancosIniciales(v).startsWith(u'2') && l.ValorComparar == u"2" ? QStringLiteral("1") : QStringLiteral("0");
        } else {
            v = v == l.ValorComparar ? l.ValorSalida : QString();
            v = v == u"X" ? QStringLiteral("1") : QStringLiteral("0");
        }
    }
    if (esTelefono(l.Campo)) v = FormatearCampoAEAT(v, FormatoLinea::Telefono, l.Longitud, 0);
    if (l.Campo == u"Discapacidad") {
        if (v <= u"32" || v.size() < 2) {
            v = QStringLiteral("0");
        } else if (l.Longitud == 1) {
            const QString ayuda = c.d.valorIdentificacion(s, QStringLiteral("AyudaTercerasPersonas"), false);
            if (v.toInt() > 64) v = v == u"99" ? QStringLiteral("4") : QStringLiteral("3");
            else v = c.d.valores.ayudaTerceras(ayuda, c.d.personaIdentificacion(s)) ? QStringLiteral("2") : QStringLiteral("1");
        }
    }
    c.escribir(v);
}

// E030: the box of column 9 less that of column 5, when not 0.
void diferenciaDeCasillas(CampoEspecial& c) {
    const Moneda diferencia = c.caja9() - c.caja5();
    if (!diferencia.esCero()) c.escribir(importeAlineado(diferencia));
}

// E031: the residence of the person of the line's identification row (the
// filer's or the partner's, whatever the return). Selector 2 gives the
// country of the European Union a list entry names by its code ("DE
// ALEMANIA": "DE"), Spain none.
void residenciaPersona(CampoEspecial& c) {
    QString v = identificacion(c, false).trimmed();
    switch (c.l().Casilla) {
    case 1:
        v = !c.campo(QStringLiteral("PaisResidencia")).trimmed().isEmpty() && (v == u"0" || v == u"00")
                ? QStringLiteral("1")
                : QStringLiteral("0");
        break;
    case 2:
        v = v.section(u' ', 0, 0).toUpper();
        if (v == u"ES") v.clear();
        break;
    case 3: v = v.toUpper() == u"ES" ? QStringLiteral("1") : QStringLiteral("0"); break;
    default: break;
    }
    c.escribir(v);
}

// E032: the filer's bank account, where the result uses one.
void cuentaDelResultado(CampoEspecial& c) {
    if ((c.caja(90) < 0 && c.caja(253) == 3) || (c.caja(90).esCero() && c.caja(1793).esCero())) {
        c.escribir(QString());
        return;
    }
    QString v;
    const int s = c.l().Tabla;
    if (c.d.hayIdentificacion(s)) leerCampoNoNulo(c.d.identificacion[static_cast<std::size_t>(s)], c.l().Campo, v);
    v = v.trimmed();
    if (v.isEmpty() && c.caja(90) < 0) leerCampoNoNulo(c.rs(), c.l().Campo, v);
    c.escribir(v);
}

// E033: the box of column 9, or that of column 5 when the first is 0.
void importeSegundaCasillaOPrimera(CampoEspecial& c) {
    c.escribir(importeAlineado(c.caja9().esCero() ? c.caja5() : c.caja9()));
}

// E050: a NIF kept in a box.
void nifDeCasilla(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    if (l.LongitudMaxima > 0) {
        c.escribir(QString());
        return;
    }
    QString v = calc::ClaveANif(c.caja5());
    const EstadoCivil estado = c.d.valores.LetraEstadoCivil;
    if (c.d.esConjunta() && estado != EstadoCivil::Soltero && estado != EstadoCivil::Divorciado && (l.EtiquetaXML == u"NIFCEDE1" || l.EtiquetaXML == u"NIFBENE"))
        v.clear();
    c.escribir(v);
}

// E053: column 11 when the box holds more than 0.
void textoSiCasilla(CampoEspecial& c) { c.escribir(c.caja5() > 0 ? c.l().ValorComparar : QString()); }

// E054: "1" when the box equals column 11.
void marcaSiCasillaIgual(CampoEspecial& c) {
    c.escribir(c.caja5() == c.l().ValorComparar.trimmed().toInt() ? QStringLiteral("1") : QString());
}

// E056: the kind of a property sold (box 1035): "I" owned, "O" another right on it.
void claveTipoInmueble(CampoEspecial& c) {
    const Moneda m = c.caja(1035);
    c.escribir(m > 0 ? (m == 2 ? QStringLiteral("O") : QStringLiteral("I")) : QString());
}

// E058: the bank account as the agency writes it, from the boxes of its check digits, bank, branch,
// control digits and number.
void ibanDeCasillas(CampoEspecial& c) {
    if (!(c.caja5() > 0 || c.caja(1793) > 0)) {
        c.escribir(QString());
        return;
    }
    const auto cifras = [&](Moneda m, int n) { return TextoImporte(m).rightJustified(n, u'0').right(n); };
    c.escribir(QStringLiteral("ES") + cifras(c.caja5(), 2) + cifras(c.caja(1793), 4) + cifras(c.caja(1794), 4) +
               cifras(c.caja(1795), 2) + cifras(c.caja(1796), 10));
}

// E059: the marks of amounts ceded between the parents.
void marcasCesionHijos(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    const EstadoCivil estado = c.d.valores.LetraEstadoCivil;
    QString v = QStringLiteral("0");
    if (!c.caja5().esCero() || !c.caja9().esCero()) {
        if (l.Longitud == 2) v = QStringLiteral("NO");
        if ((c.d.valores.HayConyuge == 0 || (c.d.esConjunta() && estado != EstadoCivil::Soltero)) &&
            (l.EtiquetaXML == u"CEDEDED" || l.EtiquetaXML == u"CEDE2"))
            v.clear();
        static const std::map<QString, int> cajas = {{QStringLiteral("1"), 2035}, {QStringLiteral("2"), 2036},
                                                     {QStringLiteral("3"), 2045}, {QStringLiteral("4"), 2055},
                                                     {QStringLiteral("5"), 2042}, {QStringLiteral("6"), 2052}};
        const auto i = cajas.find(l.ValorComparar);
        if (i != cajas.end() && !c.caja(i->second).esCero()) v = QStringLiteral("1");
    }
    if (v == u"1" && l.Longitud == 2) v = QStringLiteral("SI");
    if (c.d.esConjunta() && estado != EstadoCivil::Soltero && estado != EstadoCivil::Divorciado && (l.EtiquetaXML == u"CEDIDO1" || l.EtiquetaXML == u"CEDIDO2"))
        v.clear();
    c.escribir(v);
}

// E060: the large-family data of the taxpayer's record.
void datosFamiliaNumerosa(CampoEspecial& c) {
    QString v;
    if (!c.caja5().esCero() || !c.caja9().esCero()) {
        leerCampo(c.d.tablas[slot::Contribuyentes], c.l().Campo, v);
        v = v.trimmed();
        if (c.l().Campo == u"FechaInicioFamiliaNumerosa" && leerFecha(v).year() == kEjercicio - 1) v.clear();
    }
    c.escribir(v);
}

// E063: "SI" when the box is 1, "NO" for another value above 0.
void siNoDeCasilla(CampoEspecial& c) { c.escribir(c.caja5() > 0 ? siNo(c.caja5() == 1) : QString()); }

// E066: "N", "S" or "EO" from the box ("EDN" and "EDS" on page 17).
void claveNSEO(CampoEspecial& c) {
    const Moneda m = c.caja5();
    QString v = m == 1 ? QStringLiteral("N") : m == 2 ? QStringLiteral("S") : m == 3 ? QStringLiteral("EO") : QString();
    if (c.pagina == 17 && (v == u"N" || v == u"S")) v.prepend(QStringLiteral("ED"));
    c.escribir(v);
}

namespace {

// E070 and E079: yes or no; a "no" only on the joint return with a spouse.
void siNoConyuge(CampoEspecial& c, bool porColumna9) {
    QString v;
    if (c.caja5() > 0) {
        const Moneda m = porColumna9 ? Moneda(c.l().Casilla2) : c.caja5();
        if (m == 1) v = QStringLiteral("SI");
        if (m == 2) v = QStringLiteral("NO");
        if (v == u"NO" && (!c.d.esConjunta() || c.d.valores.HayConyuge == 0)) v.clear();
    }
    c.escribir(v);
}

}  // namespace

// E070: the yes or no of column 9; E079: that of the box.
void siNoPorColumna9(CampoEspecial& c) { siNoConyuge(c, true); }
void siNoPorCasilla(CampoEspecial& c) { siNoConyuge(c, false); }

// E071: whether an accessory of a property has the same reference.
void accesorioMismaReferencia(CampoEspecial& c) {
    const int n = c.l().Casilla;
    QString v;
    if (c.caja(2335) > 0 && (n == 2402 || n == 2423 || n == 2437)) {
        const int accesorio = n == 2402 ? 1 : n == 2423 ? 2 : 3;
        QString direccion;
        leerCampo(c.d.tablas[slot::CapitalInmobiliario], QStringLiteral("Direccion%1Acce").arg(accesorio), direccion);
        if (!direccion.trimmed().isEmpty()) v = siNo(c.caja5() == c.caja9());
    }
    c.escribir(v);
}

// E073: box 630 straight into its placeholder.
void abonoAnticipadoMaternidad(CampoEspecial& c) {
    QString v;
    if (c.caja(630) > 0) {
        c.marcarPagina();
        v = FormatearCampoXML(TextoImporte(c.caja(630)), c.l().Formato, c.l().Longitud, 0).trimmed();
    }
    c.reemplazar(QStringLiteral("#0630#"), v);
}

// E074: a box kept even at 0 when the box that column 14 names has a value.
// `escribir` turns a Spanish amount into the XML decimal itself; handing it
// "9493.09" would have the point taken for a thousands' separator (949309).
void importeConCasillaAsociada(CampoEspecial& c) {
    LineaDiseno& l = c.l();
    bool ok = false;
    const int otra = l.CodigoB.trimmed().toInt(&ok);
    if (!ok) throw ErrorDocumento(QStringLiteral("La columna 14 de la línea ha de dar el número de una casilla."));
    QString v = QStringLiteral("0");
    if (!c.caja5().esCero() || !c.caja(otra).esCero()) {
        v = importeAlineado(c.caja5());
        l.Marca = QStringLiteral("X");
    }
    c.escribir(v);
}

namespace {

// The boxes that column 14 lists with their signs, added ("1626-12-108" is
// box 1626 less boxes 12 and 108).
Moneda sumaDeColumna14(const CampoEspecial& c) {
    const QString lista = c.l().CodigoB.trimmed();
    Moneda suma;
    int signo = 1;
    qsizetype i = 0;
    while (i < lista.size()) {
        if (i > 0 || lista.at(i) == u'-' || lista.at(i) == u'+') {
            signo = lista.at(i) == u'-' ? -1 : lista.at(i) == u'+' ? 1 : 0;
            ++i;
        }
        qsizetype fin = i;
        while (fin < lista.size() && lista.at(fin).isDigit()) ++fin;
        if (signo == 0 || fin == i)
            throw ErrorDocumento(QStringLiteral("La columna 14 de la línea ha de dar casillas con su signo («%1»).").arg(lista));
        const Moneda caja = c.caja(lista.mid(i, fin - i).toInt());
        suma = signo > 0 ? suma + caja : suma - caja;
        i = fin;
    }
    return suma;
}

}  // namespace

// E080: the boxes that column 14 lists with their signs, added: an amount of
// the agency's form that no box keeps whole, such as every expense a net
// subtracts; nothing when it is 0.
void sumaConSignos(CampoEspecial& c) {
    const Moneda suma = sumaDeColumna14(c);
    if (!suma.esCero()) c.escribir(importeAlineado(suma));
}

// E082: the box of column 5 as far as what column 14 adds up to reaches, and
// never below 0; nothing when it is 0. A deduction of the quota beyond what
// is left of the quota it deducts from ("84-85-1230-498") goes into the
// document only as far as that quota, where the form's formula of the quota
// that follows takes it.
void importeHastaSuma(CampoEspecial& c) {
    const Moneda importe = std::min(c.caja5(), std::max(sumaDeColumna14(c), Moneda()));
    if (!importe.esCero()) c.escribir(importeAlineado(importe));
}

// E076: the box of column 9 when it and that of column 5 hold more than 0.
void importeSiAmbasCasillas(CampoEspecial& c) {
    c.escribir(c.caja5() > 0 && c.caja9() > 0 ? importeAlineado(c.caja9()) : QString());
}

// E077: "I" or "D" from the box.
void claveIoD(CampoEspecial& c) {
    c.escribir(c.caja5() == 1 ? QStringLiteral("I") : c.caja5() == 2 ? QStringLiteral("D") : QString());
}

// "Fech": a date kept in a box as the digits yyyymmdd.
void fechaDeCasilla(CampoEspecial& c) {
    QString v;
    if (c.caja5() > 0) {
        const QString t = QString::number(CampoEspecial::entero(c.caja5()));
        v = t.right(2) + u'/' + t.mid(4, 2) + u'/' + t.left(4);
    }
    c.escribir(v);
}

}  // namespace vex::presentacion::m100
