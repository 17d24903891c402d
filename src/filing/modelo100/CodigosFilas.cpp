// The special codes of the modelo 100 page fields that read a data row
// found by the Contador a box holds (a property, an activity, a payer...).
// The row found stays current for the ordinary lines of the page after it.
#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/CodigoNif.h"
#include "filing/HojasAuxiliares.h"
#include "filing/TextoXML.h"
#include "filing/ValorCampoImpreso.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"

#include <map>

namespace vex::presentacion::m100 {

namespace {

const QString kSaltoFilas = QString::fromLatin1(FinLinea);
constexpr int kPaginaInmueblesFilas = 13;
constexpr int kDeduccionTrabajo = 3340;  // the deduction the first large enough payer takes
constexpr int kRetribucionEmergentes = 3333;  // the payment in kind of start-ups pending imputation
const QString kNifAtribucion = QStringLiteral("NifAtribucion");
const QString kNifPaisResidencia = QStringLiteral("NifPaisResidencia");

// The holder of a row as the document names it; an individual return's
// rows are its declarant's.
QString etiquetaTitular(const CampoEspecial& c, const QString& texto) {
    const calc::PersonaFila titular = c.d.esConjunta() ? calc::PersonaFila::deTexto(texto) : calc::PersonaFila::declarante();
    if (titular == calc::Persona::Declarante) return QStringLiteral("DECLARANTE");
    if (titular == calc::Persona::Conyuge) return QStringLiteral("CONYUGE");
    return QStringLiteral("HIJO ");
}

// The common start of the codes: an empty key box writes the empty value;
// false when the code ends there (also when the row is not found).
bool buscarFila(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return false;
    }
    return c.buscar(c.caja5());
}

QString fechaTexto(const QString& v) {
    if (v.trimmed().isEmpty()) return {};
    const QDate f = leerFecha(v.trimmed());
    if (!f.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(v.trimmed()));
    return f.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// E005: the holder of the row the box finds.
void titularDeFila(CampoEspecial& c) {
    if (buscarFila(c)) c.escribir(etiquetaTitular(c, c.campo()));
}

// E006: the holder of the row found by the box and column 11; without
// a row the box is emptied and column 11 written.
void titularDeFilaConClave(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    const qint64 clave = CampoEspecial::entero(c.caja5());
    const bool hallada = l.ValorComparar.isEmpty() ? c.buscarEn(c.rs(), {c.codigo(), clave})
                                                   : c.buscarEn(c.rs(), {c.codigo(), l.ValorComparar, clave});
    if (!hallada) {
        ponerCasilla(c.b.casillas, l.Casilla, Moneda());
        QString v = l.ValorComparar;
        ValorCodigoB(c.d, c.b, v, c.pagina, c.linea);
        return;
    }
    c.escribir(etiquetaTitular(c, c.campo()));
}

namespace {

// An activity heading in the form of the agency's list.
QString epigrafe(QString v, bool cortarTodos) {
    if (v == u"4531" || (cortarTodos && (v == u"65941" || v == u"69191"))) v.chop(1);
    if (v.size() == 2) v.prepend(u'0');
    return v;
}

}  // namespace

// E008: a value of an activity, annuity or other row, by the kind column 11 names.
void datoDeFila(CampoEspecial& c) {
    if (!buscarFila(c)) return;
    LineaDiseno& l = c.l();
    const QString tipo = l.ValorComparar;
    QString v = c.campo();
    if (tipo == u"Nif") {
        v = v.trimmed();
        if (v.isEmpty()) v = c.campo(QStringLiteral("NIF")).trimmed();
        // Only a property's row names an entity that attributes it; a fund's
        // or another gain's row without a NIF files none.
        if (v.isEmpty() && c.rs().columnas().contains(kNifAtribucion, Qt::CaseInsensitive)) v = c.campo(kNifAtribucion);
    } else if (tipo == u"Tip") {
        v = v.left(3);
    } else if (tipo == u"Epi") {
        v = epigrafe(v, false);
        if (v == u"0") v = QStringLiteral("---");
        if (v == u"65941" || v == u"69191") v.chop(1);
    } else if (tipo == u"Ep1") {
        if (v == u"65941") v = QStringLiteral("QUIOSCOS");
        else if (v == u"69191") v = QStringLiteral("OTROS");
        else if (v == u"0") v = QStringLiteral("P.MEJILLON");
        else {
            v.clear();
            QString& slot = c.d.secciones.slot(c.pagina, c.b.numero, l.Linea);
            const QString atributo = QStringLiteral("E4MASEPI=\"#QUIOSCO#\"");
            const qsizetype i = slot.indexOf(atributo);
            if (i >= 0) slot.remove(i, atributo.size());
        }
    } else if (tipo == u"EpD") {
        v = epigrafe(v.trimmed(), true);
        const FormatoLinea letra = l.Formato;
        const int longitud = l.Longitud;
        c.escribir(v);
        c.l().Formato = letra;
        c.l().Longitud = longitud;
        return;
    } else if (tipo != u"Inc" && l.Campo.startsWith(u"Fecha")) {
        v = fechaTexto(v);
    }
    c.escribir(v);
}

namespace {

// 2024 is a leap year: the screen keeps a whole year of activity as 366 days,
// and the agency's element holds only the days of part of a year (1 to 365).
constexpr int kDiasEjercicioFila = 366;

QString diasParteDelAno(const QString& dias) { return dias.toInt() >= kDiasEjercicioFila ? QString() : dias; }

}  // namespace

// E010: the modules of an activity in objective estimation, from LegalRenta.
void modulosActividad(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    db::Recordset& legal = c.d.tablas[slot::LegalRenta];
    const auto signo = [&](const QString& columna, bool recortar) {
        QString v;
        leerCampo(legal, columna, v);
        if (recortar) v = v.trimmed();
        c.escribir(v.isEmpty() ? v : IndiceSignoModulos(v));
    };
    const int selector = c.l().Casilla2;
    const QString columna = c.l().Campo.trimmed();
    switch (selector) {
    case 1: {
        db::Recordset& modulos = c.d.tablas[slot::ActividadesModulos];
        if (!c.buscarEn(modulos, {c.codigo(), CampoEspecial::entero(c.caja5())})) return;
        const QString epigrafeFila = modulos.texto(QStringLiteral("Epigrafe"));
        if (!c.buscarEn(legal, {QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("E"), epigrafeFila})) {
            ponerCasilla(c.b.casillas, c.l().Casilla, Moneda());
            return;
        }
        signo(QStringLiteral("Descrip1l"), false);
        return;
    }
    case 2:
    case 5:
    case 6:
    case 7: signo(QStringLiteral("Descrip%1l").arg(selector), false); return;
    case 3: signo(QStringLiteral("Descrip3l"), true); return;
    case 4: {
        QString e;
        leerCampo(legal, QStringLiteral("Epigrafe"), e);
        if (e.trimmed() == u"7211" || e.trimmed() == u"7213") c.escribir(QString());
        else signo(QStringLiteral("Descrip4l"), false);
        return;
    }
    case 9:
        if (!c.buscar(c.caja5())) return;
        [[fallthrough]];
    case 8:
        if (columna == u"NumDiasAct") c.escribir(diasParteDelAno(c.campo(columna).trimmed()));
        else c.escribir(c.campo(columna).trimmed());
        return;
    case 10: c.escribir(c.campo(columna).trimmed() == u"1" ? QStringLiteral("SI") : QStringLiteral("NO")); return;
    case 11: c.escribir(leerNumero(c.rs(), QStringLiteral("Temporada")) > 0 ? c.campo(columna).trimmed() : QString()); return;
    default: c.escribir(QString()); return;
    }
}

namespace {

// The column a regional table holds under a name of its own.
QString columnaAutonomica(int comunidad, const QString& columna) {
    if (comunidad == 13 && columna == u"ReferenciaCatBaleares") return QStringLiteral("RefCatastralMurcia");
    if (comunidad == 17 && columna == u"ReferenciaCatBaleares") return QStringLiteral("RefCatastralValencia");
    if (comunidad == 5 && columna == u"ReferenciaCatBaleares") return QStringLiteral("RefCatastralEnergeticaCanarias");
    if (comunidad == 5 && columna == u"RefCatArrVaciasMadrid") return QStringLiteral("RefCatastralPuestaCanarias");
    return columna;
}

// How many accessories a property has: one counts with an address or a box.
int accesorios(CampoEspecial& c) {
    const struct {
        int n;
        int cajas[2];
    } acc[] = {{1, {2411, 2412}}, {2, {2432, 2433}}, {3, {2446, 2447}}};
    int total = 0;
    for (const auto& a : acc)
        if (!c.campo(QStringLiteral("Direccion%1Acce").arg(a.n)).trimmed().isEmpty() || c.caja(a.cajas[0]) > 0 ||
            c.caja(a.cajas[1]) > 0)
            ++total;
    return total;
}

}  // namespace

// E012: a row's value with the rules of properties, regional tables,
// annuities and share exchanges.
void valorDeFila(CampoEspecial& c) {
    if (!buscarFila(c)) return;
    const LineaDiseno& l = c.l();
    const int j = c.pagina;
    QString columna = l.Campo.trimmed();
    if (l.Tabla == slot::Autonomicas) columna = columnaAutonomica(c.d.comunidad, columna);
    QString v = c.campo(columna).trimmed();
    if (columna.startsWith(u"Fecha")) v = fechaTexto(v);
    const QString& etiqueta = l.EtiquetaXML;
    if (j == kPaginaInmueblesFilas) {
        static const std::map<QString, QString> noResidente = {
            {QStringLiteral("Nif"), QStringLiteral("IdentificacionNoResidente")},
            {QStringLiteral("Nif2"), QStringLiteral("IdentificacionNoResidente2")},
            {QStringLiteral("Nif3"), QStringLiteral("IdentificacionNoResidente3")}};
        if (const auto i = noResidente.find(columna); i != noResidente.end() && v.isEmpty() && l.Longitud != 9)
            v = c.campo(i->second);
        if (l.Casilla2 > 0 && v == u"0") v = TextoImporte(c.caja9());
        Moneda numero;
        if (l.Formato == FormatoLinea::Numero && leerMoneda(v, &numero)) v = FormatoImportes(numero);
        if (columna == u"Domicilio") {
            v = v + u' ' + c.campo(QStringLiteral("Municipio")).trimmed() + u' ' + c.campo(QStringLiteral("Provincia")).trimmed();
            if (v.size() >= 66) v = v.left(65);
        }
        if ((etiqueta.startsWith(u"CODPACCE") || etiqueta.startsWith(u"VCATACE") || etiqueta.startsWith(u"VCCONACE")) &&
            c.caja9().esCero())
            v.clear();
        if (etiqueta == u"NUMACCESO") v = QString::number(accesorios(c));
    }
    if (v.isEmpty() && columna == u"NifAnualidad" && (j == 19 || (j == 61 && (c.caja(820) == 1 || c.caja(803) == 1) &&
                                                                 !etiqueta.trimmed().isEmpty())))
        v = c.campo(QStringLiteral("IdentificacionNoResidente"));
    // A landlord's mark of a NIF of another country goes with the identity
    // filed beside it ("Marque una 'X' si en la casilla [1122] ha consignado
    // un NIF de otro país"): one who has a Spanish NIF or NIE is filed by it,
    // unmarked, whatever number abroad his row also keeps.
    if (etiqueta.startsWith(u"NONIF") && columna == u"nif") {
        c.escribir(v.isEmpty() && !c.campo(kNifPaisResidencia).trimmed().isEmpty() ? QStringLiteral("1") : QString());
        return;
    }
    // Pages 151 and 162 too: the Balearic and Valencian landlords abroad,
    // whose mark says the NIF is of another country, are filed by that NIF.
    if ((j == 86 || j == 122 || j == 151 || j == 162 || j == 163) && columna == u"nif" && v.isEmpty())
        v = c.campo(kNifPaisResidencia);
    if (j == 34) {
        if ((etiqueta == u"TIPOPERA" || etiqueta == u"TIPOELE" || etiqueta == u"SITUREF") && v.size() > 1) v = LetraDeValor(v);
        if (etiqueta == u"NONIFADQ")
            v = v.isEmpty() && !c.campo(QStringLiteral("NombreEntidadFusion")).trimmed().isEmpty() ? QStringLiteral("1") : QString();
        if (etiqueta == u"NONIFACC")
            v = v.isEmpty() && !c.campo(QStringLiteral("NombreAccionFusion")).trimmed().isEmpty() ? QStringLiteral("1") : QString();
    }
    if (v == u".") v.clear();
    c.escribir(v);
}

// E014: a text of the row (the NIF of the country of residence on page 34).
void textoDeFila(CampoEspecial& c) {
    if (!buscarFila(c)) return;
    c.escribir((c.pagina == 34 ? c.campo(kNifPaisResidencia) : c.campo()).trimmed());
}

// E020: a value worked out of the row found (ValorCampoImpreso).
void valorCalculadoDeFila(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    const DocumentoCampos documento{c.codigo(), c.d.conyugeParticipa, c.d.nifTitular, c.d.nifPareja, c.d.titular};
    c.escribir(ValorCampoImpreso(c.d.tablas, c.l(), c.pagina, c.b.casillas, c.d.valores, documento));
}

// E057: the NIF of a row of the table whose slot column 9's box holds. A
// property's own Nif is its tenant's: the entity that attributes its income
// is NifAtribucion, as the calculation registers it.
void nifDeFilaDeTabla(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    const int tabla = static_cast<int>(CampoEspecial::entero(c.caja9()));
    db::Recordset& rs = c.d.tablas[tabla];
    if (!c.buscarEn(rs, {c.codigo(), CampoEspecial::entero(c.caja5())})) return;
    const auto columna = [&](const char* nombre) {
        QString v;
        leerCampo(rs, QString::fromLatin1(nombre), v);
        return v.trimmed();
    };
    QString v = columna(tabla == slot::CapitalInmobiliario ? "NifAtribucion" : "Nif");
    if (v.isEmpty()) v = columna("IdentificacionNoResidente");
    c.escribir(v);
}

// E061: a payer of work income, the first one opening the group; the work
// deduction of box 3340 is taken by the first payer large enough.
void pagadorTrabajo(CampoEspecial& c) {
    const Moneda clave = c.caja9();
    if (clave <= 0) return;
    LineaDiseno& l = c.l();
    if (!l.Campo.trimmed().isEmpty()) l.EtiquetaXML = l.Campo.trimmed();
    QString v;
    switch (l.Casilla) {
    case 1: {
        if (!c.buscar(clave)) return;
        c.marcarPagina();
        SeccionesXML& s = c.d.secciones;
        if (s.texto(c.pagina, c.b.numero, 1).trimmed().isEmpty()) {
            s.slot(c.pagina, c.b.numero, 1) = QStringLiteral("\t\t\t<RdtoTrabajo>");
            s.slot(c.pagina, c.b.numero, 11) = QStringLiteral("\t\t\t</RdtoTrabajo>");
            QString totales = c.d.plantilla(QStringLiteral("TotalesTrabajo"));
            totales.remove(QStringLiteral("<TotalesTrabajo>") + kSaltoFilas);
            totales.remove(QStringLiteral("</TotalesTrabajo>"));
            // The payment in kind of a start-up company left for later years
            // names its holder, the person of the block.
            if (!c.caja(kRetribucionEmergentes).esCero()) totales.replace(QStringLiteral("#C1REME#"), c.b.titular);
            s.slot(c.pagina, c.b.numero, 10) = totales;
        }
        s.slot(c.pagina, c.b.numero, l.Linea) = c.d.plantilla(QStringLiteral("RendimientoTrabajo"));
        v = c.campo();
        const Moneda deduccion = c.caja(kDeduccionTrabajo);
        const Moneda importe = leerNumero(c.rs(), l.Campo);
        if (deduccion > 0 && importe >= deduccion) {
            v = TextoImporte(Redondear2(importe - deduccion));
            ponerCasilla(c.b.casillas, kDeduccionTrabajo, Moneda());
        }
        break;
    }
    case 2: v = c.campo(); break;
    case 3: v = c.campo() == u"Sí" ? QStringLiteral("1") : QString(); break;
    case 4:
    case 5: {
        const QString columna = l.Casilla == 4 ? QStringLiteral("PlanesPensionEmpresarial") : QStringLiteral("DecisionTrabajador");
        if (leerNumero(c.rs(), columna) > 0) {
            const bool conyuge =
                calc::PersonaFila::deTexto(c.campo(QStringLiteral("Perceptor"))) == calc::Persona::Conyuge;
            const int grado =
                conyuge ? c.d.valores.DiscapacidadCalculoConyuge : c.d.valores.DiscapacidadCalculoDeclarante;
            v = grado > 64 ? QStringLiteral("2") : QStringLiteral("1");
        }
        break;
    }
    default:
        v = importeAlineado(c.caja5()).trimmed();
        if (l.EtiquetaXML != u"INDTOT") l.EtiquetaXML.clear();
        break;
    }
    c.escribir(v);
}

// E064: a row's value, or the amounts of another block of the document.
void valorDeFilaOBloque(CampoEspecial& c) {
    const Moneda clave = c.caja9();
    if (clave <= 0) {
        c.escribir(QString());
        return;
    }
    QString v;
    if (c.l().Casilla == 1) {
        if (!c.buscar(clave)) return;
        v = c.campo();
    } else {
        c.b.numero = static_cast<int>(CampoEspecial::entero(clave));
        v = importeAlineado(c.caja5());
    }
    if (c.l().Formato == FormatoLinea::Texto) v = calc::ClaveANif(c.caja5());
    c.escribir(v);
}

// E065: the NIF of the row found, or whether it has one.
void nifOIndicadorDeFila(CampoEspecial& c) {
    const LineaDiseno& l = c.l();
    if (c.caja5() <= 0) {
        c.escribir(l.Casilla2 == 2 ? QStringLiteral("0") : QString());
        return;
    }
    if (!c.buscar(c.caja5())) return;
    QString v = c.campo().trimmed();
    if (v.isEmpty() && c.pagina == 85) v = c.campo(QStringLiteral("IdentificacionNoResidente"));
    if (v.isEmpty() && c.pagina == 34) v = c.campo(kNifPaisResidencia);
    if (l.Casilla2 == 2) v = v.trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    c.escribir(v);
}

// E081: the NIF of the person with a disability of a detail line of schemes
// for persons with a disability, whose first box column 5 names (1513 or
// 1214): the NIF (column 6) of the row whose Contador the line's second box
// holds; without one, when the line holds the person's own contributions (of
// earlier years, its third box, or of the year, its fifth), the person's own,
// as the calculation fills such a line only for a member with a disability.
void nifDiscapacidad(CampoEspecial& c) {
    const int k = c.l().Casilla;
    if (c.caja(k + 1) > 0) {
        if (c.buscar(c.caja(k + 1))) c.escribir(c.campo().trimmed());
        return;
    }
    c.escribir(c.caja(k + 2) > 0 || c.caja(k + 4) > 0 ? c.b.nif : QString());
}

}  // namespace vex::presentacion::m100
