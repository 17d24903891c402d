// Rules of the real-estate screen: what may be entered for each kind of
// property, the attribution of income from an entity, the cadastral
// situation and the agreement of four expenses with their details.
#include "records/ReglasInt.h"

#include "base/FormatoEs.h"
#include "datamodel/TiposInmueble.h"
#include "datamodel/ValoresAdmitidos.h"

#include <algorithm>
#include <iterator>

namespace vex::reglas {

namespace {

// The fields of the real-estate screen the rules read, and what the rules
// ask of a row.
struct CamposInmueble {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the campoDe calls below read p.
    const QString p = QStringLiteral("Inmobiliario");
    const int domicilio = 0, porcentaje = 4, tipo = 3, descripcionBien = 138, usufructo = 38, perceptor1 = 5;
    const int neto = 54, porcAtri = 53, titularAct = 140, nifAtri = 52, ingreso = 18, retencion = 19;
    const int retAtri = 55, nif = 27, nif2 = 62, nif3 = 65, baseAmor = 135, direccionAcce = 142;
    const int contrato = 57, dias = 60, amortizacion = 22, valorAdq = 11, situacion = 29, referencia = 17;
    const int valorCatastral = 12;
    // These positions are looked up by name each time the struct is built; the others are fixed
    // numbers.
    const int titular = campoDe(p, "Titular"), noResidente = campoDe(p, "IdentificacionNoResidente");
    const int accesorio = campoDe(p, "InmuebleAccesorio"), tipoAdq = campoDe(p, "TipoAdquisicionAmor");
    // Income and expense fields together. The sum is only ever compared with zero, to tell whether
    // anything was entered, and is not a net result.
    const std::vector<int> totalIngresosGastos = {18, 21, 59, 33, 22, 41, 7, 54};

    // The kind of property is one of `claves` (its first two letters).
    bool es(Fila& f, std::initializer_list<const char*> claves) const {
        // The candidates must have two letters, since the key is cut to that length before an
        // exact comparison.
        const QString k = f.clave(tipo, 2);
        for (const char* c : claves)
            if (k == QLatin1String(c)) return true;
        return false;
    }
    // For these two kinds the rules demand a holder and the person who runs the activity, and
    // refuse attributed income.
    bool afecto(Fila& f) const { return es(f, {"AA", "AI"}); }
    // A dwelling let, whose rent takes the reduction of art. 23.2 LIRPF.
    bool vivienda(Fila& f) const { return EsViviendaArrendada(f.clave(tipo, 2)); }
    bool usufructuario(Fila& f) const { return f.muestra(titular, "Usufructuario"); }
    // Splits the table in two: with a percentage above zero the attribution rules apply, and
    // without one those of the taxpayer's own property, through sinAtri.
    bool atribucion(Fila& f) const { return f.importe(porcAtri) > 0; }
    bool esAccesorio(Fila& f) const { return f.muestra(accesorio, "Sí"); }
    // Rules 15 to 27 run only without an attribution percentage.
    bool sinAtri(Fila& f) const { return !atribucion(f); }
    // Adds the amounts without regard to their sense: income of 500 and expenses of 500 give 1000,
    // not 0. Blank fields are skipped.
    Moneda total(Fila& f) const {
        Moneda s;
        for (int i : totalIngresosGastos)
            if (f.dado(i)) s += f.importe(i);
        return s;
    }
    // An accessory property never lacks identification, because another rule forbids it a tenant's
    // NIF. Only the first NIF field counts here, not nif2 or nif3.
    bool sinIdentificacion(Fila& f) const { return f.vacio(nif) && f.vacio(noResidente) && !esAccesorio(f); }
};

// The address and the share of every property.
std::vector<Regla> reglasInmuebleComunes(const CamposInmueble& c) {
    // In these group functions c is a reference, but [=] copies the whole struct into each test.
    // The rules therefore stay valid after the caller's struct is gone.
    return {
        R(c.domicilio, [=](Fila& f) { return f.vacio(c.domicilio); }, "Informar el domicilio."),
        // A kind outside the table of kinds (empty, or one another program
        // wrote), which the calculation stops at: the field shows none.
        R(c.tipo, [=](Fila& f) { return LeerClaseInmueble(f.clave(c.tipo, 2)) == ClaseInmueble::Desconocida; },
          [=](Fila& f) {
              // The rule also fails on a blank kind, so the message tells that case from a key the
              // table does not know.
              if (f.vacio(c.tipo)) return QStringLiteral("Informar el tipo de inmueble.");
              return QStringLiteral("«%1» no es ninguno de los tipos de inmueble de su lista: elija uno.")
                  .arg(f.pantalla().tituloCampo(c.tipo));
          }),
        R(c.porcentaje, [=](Fila& f) { return f.importe(c.porcentaje) > 100; },
          RangoPorcentaje(c.porcentaje)),
        // Full ownership and usufruct both impute income: no more than the
        // whole property between them.
        R(c.usufructo,
          [=](Fila& f) {
              // The holder's key may be empty, and at(0) on an empty string is out of range, so a
              // null QChar is passed in its place.
              const QString titular = f.clave(c.titular, 1);
              return UsufructoExcedeInmueble(titular.isEmpty() ? QChar() : titular.at(0), f.importe(c.porcentaje),
                                             f.importe(c.usufructo));
          },
          [=](Fila& f) {
              // The two-argument arg fills every %1 and %2 in one pass, so a title that held such
              // a mark would not be expanded again. The % after 100 has no digit behind it and
              // stays as it is.
              return QStringLiteral("El «%1» y el «%2» suman más del 100 % del inmueble (un «%1» vacío es el inmueble "
                                    "entero).")
                  .arg(f.pantalla().tituloCampo(c.porcentaje), f.pantalla().tituloCampo(c.usufructo));
          }),
    };
}

// A property used in an activity.
std::vector<Regla> reglasInmuebleAfecto(const CamposInmueble& c) {
    // The first two rules need both a usufructuary holder and a business kind; the others need
    // only the kind.
    return {
        R(c.descripcionBien,
          [=](Fila& f) { return c.usufructuario(f) && c.afecto(f) && f.vacio(c.descripcionBien); },
          "Debe informar la descripción del bien para patrimonio"),
        R(c.usufructo, [=](Fila& f) { return c.usufructuario(f) && c.afecto(f) && f.importe(c.usufructo).esCero(); },
          "Debe informar el % usufructo. "),
        R(c.perceptor1, [=](Fila& f) { return c.afecto(f) && f.vacio(c.perceptor1); },
          "En inmuebles afectos actividades se debe informar un solo titular del bien."),
        R(c.neto, [=](Fila& f) { return c.afecto(f) && !f.importe(c.neto).esCero(); },
          "Si es un inmueble afecto no debe informar rendimientos de atribucion de rentas."),
        R(c.porcAtri, [=](Fila& f) { return c.afecto(f) && f.importe(c.porcAtri) > 0; },
          "Si es un inmueble afecto no debe informar rendimientos de atribucion de rentas."),
        R(c.titularAct, [=](Fila& f) { return c.afecto(f) && f.vacio(c.titularAct); },
          "En inmuebles afectos actividades se debe informar el contribuyente que realiza la actividad."),
    };
}

// Income attributed by an entity (an attribution percentage).
std::vector<Regla> reglasInmuebleAtribucion(const CamposInmueble& c) {
    // The entity's income has fields of its own, so the ordinary income, withholding and
    // percentage must stay at zero. The attribution percentage may reach 99.99, and 100 fails.
    return {
        R(c.nifAtri, [=](Fila& f) { return c.atribucion(f) && f.vacio(c.nifAtri) && f.vacio(c.noResidente); },
          "En atribución de rentas se ha de informar el NIF de la entidad."),
        R(c.perceptor1, [=](Fila& f) { return c.atribucion(f) && f.vacio(c.perceptor1); },
          "En atribución de rentas se ha de informar un titular."),
        R(c.ingreso, [=](Fila& f) { return c.atribucion(f) && f.importe(c.ingreso) > 0; },
          "Los ingresos se deben informar en el apartado atribución de rentas."),
        R(c.retencion, [=](Fila& f) { return c.atribucion(f) && f.importe(c.retencion) > 0; },
          "Los retenciones se deben informar en el apartado atribución de rentas."),
        R(c.porcentaje, [=](Fila& f) { return c.atribucion(f) && f.importe(c.porcentaje) > 0; },
          "En atribución de rentas no se debe informar % de renta."),
        R(c.porcAtri, [=](Fila& f) { return c.atribucion(f) && f.importe(c.porcAtri) > Moneda(99.99); },
          "El porcentaje de participación en atribución de rentas ha de ser inferior a 100%."),
    };
}

// A property of the taxpayer's own: the tenant, the contract and the rental
// days, the income and expenses its kind takes.
std::vector<Regla> reglasInmueblePropio(const CamposInmueble& c) {
    // Each test begins with sinAtri, so a row with an attribution percentage passes the whole
    // group. Several rules come in opposite pairs: a dwelling let must have contract date and NIF,
    // while kind LA must have neither.
    return {
        R(c.retAtri, [=](Fila& f) { return c.sinAtri(f) && f.importe(c.retAtri) > 0; },
          "Los retenciones se deben informar en el apartado de Inmuebles arrendados."),
        R(c.nifAtri, [=](Fila& f) { return c.sinAtri(f) && f.dado(c.nifAtri); },
          "Solo se debe informar NIF si existe % de participación."),
        R(c.nif, [=](Fila& f) { return c.sinAtri(f) && c.sinIdentificacion(f) && c.es(f, {"VS"}); },
          "Para este tipo de inmueble debe informar el NIF del cónyuge"),
        R(c.nif, [=](Fila& f) { return c.sinAtri(f) && c.sinIdentificacion(f) && c.vivienda(f); },
          "Para este tipo de inmueble debe informar el NIF del arrendatario"),
        R(c.porcAtri,
          [=](Fila& f) {
              // Leaves before the fill, so a row with attributed income is not altered here.
              if (!c.sinAtri(f)) return false;
              f.ceroSiVacio(c.neto, QStringLiteral("0"));
              // A net attributed amount without its percentage means that the percentage is
              // missing, so the message goes to porcAtri and not to the amount.
              return !f.importe(c.neto).esCero();
          },
          "Falta informar el % de participación en la tribución de rentas."),
        R(c.nif,
          [=](Fila& f) {
              // Any of the three tenant fields is enough to fail.
              return c.sinAtri(f) && c.esAccesorio(f) && (f.dado(c.nif) || f.dado(c.nif2) || f.dado(c.nif3));
          },
          "Si el inmueble es accesorio no se debe informar el NIF del arrendatario"),
        R(c.ingreso,
          [=](Fila& f) { return c.sinAtri(f) && !c.esAccesorio(f) && c.es(f, {"OV"}) && !c.total(f).esCero(); },
          "En inmuebles NO arrendados no se debe informar ingresos / gastos."),
        R(c.tipo,
          [=](Fila& f) {
              // These three tests come before the fill, so only a property of kind OV that is not
              // accessory gets a 0 written.
              if (!c.sinAtri(f) || c.esAccesorio(f) || !c.es(f, {"OV"})) return false;
              f.ceroSiVacio(c.baseAmor, QStringLiteral("0"));
              // Either a depreciation base other than zero or an address in direccionAcce shows
              // that amortisation data were entered.
              return !f.importe(c.baseAmor).esCero() || f.dado(c.direccionAcce);
          },
          "Existen datos en amortización y el tipo de vivienda no es arrendada."),
        R(c.contrato, [=](Fila& f) { return c.sinAtri(f) && !c.esAccesorio(f) && c.es(f, {"LA"}) && f.dado(c.contrato); },
          "No se debe informar la fecha de contrato cuando el inmueble no tiene derecho a la reducción."),
        R(c.nif, [=](Fila& f) { return c.sinAtri(f) && !c.esAccesorio(f) && c.es(f, {"LA"}) && f.dado(c.nif); },
          "No se debe informar el NIF del arrendatario cuando el inmueble no tiene derecho a reducción."),
        R(c.contrato,
          [=](Fila& f) {
              return c.sinAtri(f) && !c.esAccesorio(f) && c.vivienda(f) && f.vacio(c.contrato);
          },
          "Debe informar la fecha de contrato si el inmueble tiene derecho a reducción."),
        // The rental days of a contract signed in the year, when not typed.
        Ordenar([=](Fila& f) {
            // A dwelling without a contract date is left alone; the rule just before this step has
            // already asked for it.
            if (!c.sinAtri(f) || !c.vivienda(f) || f.vacio(c.contrato)) return;
            const QDate d = leerFecha(f.texto(c.contrato));
            const QString actuales = f.texto(c.dias).trimmed();
            // Days the user typed are kept: only a blank or a 0 is replaced. A contract of any
            // other year changes nothing.
            if (!d.isValid() || d.year() != 2024 || !(actuales.isEmpty() || actuales == QLatin1String("0"))) return;
            // Counts from the signing day to the end of the year, both included. 2024 has 366
            // days: 01-01 gives 366 - 0 = 366, 01-07 gives 366 - 182 = 184 and 31-12 gives 1. The
            // year in the test, the 366 and the first of January go together.
            f.poner(c.dias, QString::number(366 - QDate(2024, 1, 1).daysTo(d)));
        }),
        R(c.ingreso,
          [=](Fila& f) {
              // The reverse of the rule on kind OV: for these kinds a total of zero means nothing
              // was entered.
              return c.sinAtri(f) && !c.esAccesorio(f) && c.es(f, {"AF", "VA", "RB", "LA"}) && c.total(f).esCero();
          },
          "En inmuebles arrendados debe informar algun importe de ingresos / gastos."),
        R(c.valorAdq,
          [=](Fila& f) {
              // Amortisation needs a value to start from, except for a usufructuary or an
              // acquisition marked Lucrativa.
              return c.sinAtri(f) && !c.usufructuario(f) && !f.muestra(c.tipoAdq, "Lucrativa") &&
                     !f.importe(c.amortizacion).esCero() && f.importe(c.valorAdq).esCero();
          },
          "Falta informar el valor de adquisición si existen gastos de amortización."),
    };
}

// The cadastral situation, reference and value.
std::vector<Regla> reglasInmuebleCatastro(const CamposInmueble& c) {
    return {
        R(c.referencia,
          [=](Fila& f) {
              const QString k = f.clave(c.situacion, 1);
              // Only situations 1 and 2 call for a reference.
              return f.dado(c.situacion) && (k == QLatin1String("1") || k == QLatin1String("2")) && f.vacio(c.referencia);
          },
          "Informar la referencia catastral."),
        R(c.valorCatastral,
          [=](Fila& f) {
              // A blank situation is left to the last rule of the group, so the user is asked for
              // that first and the row is not filled in.
              if (f.vacio(c.situacion)) return false;
              f.ceroSiVacio(c.valorCatastral, QStringLiteral("0"));
              // A reference calls for a value other than zero, except when the holder is
              // Arrendamiento or Otras. The fill above has already run for those two as well.
              return !f.muestra(c.titular, "Arrendamiento") && !f.muestra(c.titular, "Otras") && f.dado(c.referencia) &&
                     f.importe(c.valorCatastral).esCero();
          },
          "Si existe referencia catastral debe informar su valor."),
        R(c.situacion, [=](Fila& f) { return f.vacio(c.situacion); }, "Informar la situación del inmueble."),
    };
}

// An expense that disagrees with the sum of its details.
Regla gastoConDetalle(int gasto, std::vector<int> detalles, const QString& antes, const QString& despues) {
    // Used by both the test and the message, so the sum shown is worked out from the row in the
    // same way as the sum that failed. The list of details is copied into it.
    auto suma = [=](Fila& f) {
        Moneda s;
        for (int i : detalles) s += f.importe(i);
        return s;
    };
    return R(
        gasto,
        [=](Fila& f) {
            const Moneda s = suma(f);
            // Details that add up to zero pass, so an expense may be typed without a breakdown.
            // With details of 100 and 150 the expense has to be 250 exactly, and 300 fails.
            return !s.esCero() && s != f.importe(gasto);
        },
        [=](Fila& f) {
            // antes opens a bracket that the fixed text closes. The replacement acts on that fixed
            // piece alone, before it is joined, and fits the verb to a singular or plural subject.
            return antes + importeTexto(f.importe(gasto)) +
                   QStringLiteral(") no coinciden con la suma de la Información adicional (").replace(
                       QStringLiteral("coinciden"), despues) +
                   importeTexto(suma(f)) + QStringLiteral(").");
        });
}

// The four expenses kept with their details.
std::vector<Regla> reglasInmuebleDetalles() {
    // Each call gives the expense, its detail fields, the start of the sentence ending in an open
    // bracket, and the verb form. Only the personal services take the singular.
    return {
        gastoConDetalle(33, {73, 74, 75, 76, 77, 78}, QStringLiteral("Los gastos de Reparación ("),
                        QStringLiteral("coinciden")),
        gastoConDetalle(40, {81, 82, 83}, QStringLiteral("El importe de los Servicios Personales ("),
                        QStringLiteral("coincide")),
        gastoConDetalle(50, {86, 87, 88}, QStringLiteral("Los gastos de Formalización del contrato ("),
                        QStringLiteral("coinciden")),
        gastoConDetalle(51, {91, 92, 93}, QStringLiteral("Los gastos en Defensa Jurídica ("),
                        QStringLiteral("coinciden")),
    };
}

}  // namespace

// Joins the groups into one table, in the order the message list follows: common rules, business
// use, attribution, own property, cadastre and expense details.
ReglasPantalla reglasInmobiliario() {
    // Built once, so the lookups by name run once for the whole table; each rule then carries its
    // own copy.
    const CamposInmueble c;
    ReglasPantalla t;
    // The elements of an initializer list are const, so each group is taken by value; moving its
    // rules out of that copy into the table is then allowed.
    for (std::vector<Regla> grupo : {reglasInmuebleComunes(c), reglasInmuebleAfecto(c), reglasInmuebleAtribucion(c),
                                     reglasInmueblePropio(c), reglasInmuebleCatastro(c), reglasInmuebleDetalles()})
        std::move(grupo.begin(), grupo.end(), std::back_inserter(t.reglas));
    // Added after the loop because it is a single rule and not a group.
    t.reglas.push_back(SegundoTitularRepetido(c.p));
    return t;
}

}  // namespace vex::reglas
