// Rules of the capital-gains, general quota-deduction and pending-amounts
// screens.
#include "records/ReglasInt.h"

#include "base/FormatoEs.h"
#include "base/Nif.h"

namespace vex::reglas {

namespace {

// Year of a typed date, or 0 when it cannot be read. Callers have to keep that 0 out of tests with
// an upper limit: the rule on years before 1900 asks fechaDiez first, and the 1994 rule also
// demands a year of at least 1.
int anio(const QString& texto) {
    const QDate d = leerFecha(texto);
    return d.isValid() ? d.year() : 0;
}

// A date typed in full: a date of ten characters (dd-mm-yyyy).
bool fechaDiez(const QString& texto) { return texto.size() == 10 && esFecha(texto); }

// Turns a date into a number that sorts like the calendar, so that limits can be compared as plain
// integers. An unreadable date gives 0, which is below every real date and never exceeds a limit.
int aaaammdd(const QString& texto) {
    const QDate d = leerFecha(texto);
    // For 15-02-2012 this is 20120000 + 200 + 15 = 20120215.
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

}  // namespace

// Builds the table for a gain or loss. Many rules hang on the one-character key of the kind
// (clase) or of the operation, so the tests on those keys come first and the table combines them
// with amounts and dates.
ReglasPantalla reglasIncrePat() {
    const QString p = QStringLiteral("IncrePat");
    const int descripcion = 0, porcentaje = 4, adquisicion = 8, transmision = 9, perceptor1 = 2, situacion = 31;
    const int referencia = 30, patrimonio2005 = 33, clase = 1, valorAdq = 13, valorTrans = 14, retFondos = 12;
    const int otrasGanancias = 34, otrasPerdidas = 36, otrasAhorro = 44, operacion = 62, reinversion = 15;
    const int comprometido = 10, pendiente = 27;
    // These two are looked up by name on screen p, unlike the fixed positions above.
    const int atribucion = campoDe(p, "AtribucionRentas"), noReduccion = campoDe(p, "NoReduccion");
    // The order matters: the subsidy rule puts the focus on the first positive field in this
    // order, not in numeric order.
    const std::vector<int> subvenciones = {11, 45, 6, 61, 48};

    // Compares the kind's key, cut to one character, with each candidate, so a candidate longer
    // than one character could never match.
    auto claseEs = [=](Fila& f, std::initializer_list<const char*> claves) {
        const QString k = f.clave(clase, 1);
        for (const char* c : claves)
            if (k == QLatin1String(c)) return true;
        return false;
    };
    // Keys 2 and 5 share the duty to give a cadastral situation and to have both values agree with
    // their breakdown.
    auto inmueble = [=](Fila& f) { return claseEs(f, {"2", "5"}); };
    // A row with operation key L may carry neither of the two reinvestment amounts; each has its
    // own rule so that the message lands on the right field.
    auto lucrativa = [=](Fila& f) { return f.clave(operacion, 1) == QLatin1String("L"); };
    // Makes the format rule for one date field. The field number is copied into the test, which
    // outlives this call.
    auto fecha = [](int campo) {
        return R(campo,
                 [=](Fila& f) {
                     const QString t = f.recortar(campo);
                     // Blank passes here. Where the dates are compulsory, for kinds 2 and V, a
                     // separate rule asks for them.
                     return !t.isEmpty() && !esFecha(t);
                 },
                 FechaIncorrecta(campo));
    };
    // Used by two of the three rules that look for a minus sign in the typed text instead of
    // testing the amount. A minus anywhere in the text is enough to fail.
    const QString negativos = QStringLiteral("No se permiten importes negativos en este campo. ");

    // Built outside the table because its tipo has to be changed before it goes in.
    Regla reinvertido = R(
        comprometido,
        [=](Fila& f) {
            const Moneda c = f.importe(comprometido), r = f.importe(reinversion);
            // With a transmission value of 200000 and 50000 pending, the ceiling is 150000: 100000
            // + 60000 fails, 100000 + 50000 passes. The first condition spares rows with no
            // reinvestment, where a loan larger than the price would make the ceiling negative and
            // 0 would exceed it.
            return (c > 0 || r > 0) && c + r > f.importe(valorTrans) - f.importe(pendiente);
        },
        "La suma del importe reinvertido a efectos de la exención por reinversión en vivienda habitual no puede "
        "exceder de la diferencia entre el valor de transmisión y el préstamo pendiente de amortizar.");
    // The table below takes a copy of this rule, so the change has to come before it.
    reinvertido.tipo = Tipo::SinPrefijo;

    ReglasPantalla t;
    // Situation and reference are checked from both sides: situations 1 and 2 demand a reference,
    // and a reference demands a situation. Percentages of exactly 100 pass.
    t.reglas = {
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Indicar el nombre de la entidad."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
        fecha(adquisicion),
        fecha(transmision),
        R(perceptor1,
          [=](Fila& f) { return f.importe(porcentaje) > 0 && f.muestra(atribucion, "Sí") && f.vacio(perceptor1); },
          "En atribución de rentas se ha de informar un titular."),
        R(referencia,
          [=](Fila& f) {
              const QString k = f.clave(situacion, 1);
              // Other situations may go without a reference, so only these two keys are listed.
              return (k == QLatin1String("1") || k == QLatin1String("2")) && f.vacio(referencia);
          },
          "Informar la referencia catastral."),
        R(situacion, [=](Fila& f) { return f.dado(referencia) && f.vacio(situacion); },
          "Debe informar la situación de la referencia catastral."),
        R(patrimonio2005,
          [=](Fila& f) {
              // anio gives 0 for a blank or unreadable acquisition date, and the test below
              // excludes that with a >= 1.
              const int a = anio(f.texto(adquisicion));
              // Applies to kind 1 acquired up to the end of 1994: 31-12-1994 asks for the 2005
              // value, 01-01-1995 does not.
              return f.muestra(noReduccion, "Sí") && f.importe(patrimonio2005).esCero() && claseEs(f, {"1"}) &&
                     a >= 1 && a <= 1994;
          },
          "Si quiere aplicar la reducción DT9 debe informar el valor de las acciones en el IP de 2005."),
        R(situacion, [=](Fila& f) { return inmueble(f) && f.vacio(situacion); },
          "En bienes inmuebles debe informar la situación de la referencia catastral."),
        R(valorAdq,
          [=](Fila& f) {
              // The match must be exact, with field 71 subtracted: 100000 + 8000 - 3000 asks for
              // 105000, and a difference of one cent fails.
              return inmueble(f) && f.importe(valorAdq) != f.importe(69) + f.importe(70) - f.importe(71);
          },
          "El valor de adquisición es diferente a la suma de valores informados."),
        R(valorTrans, [=](Fila& f) { return inmueble(f) && f.importe(valorTrans) != f.importe(72) - f.importe(73); },
          "El valor de transmisión es diferente a la suma de valores informados."),
        R(transmision,
          [=](Fila& f) { return claseEs(f, {"2", "V"}) && (f.vacio(transmision) || f.vacio(adquisicion)); },
          "Las fechas de adquisición y transmisisón deben estar informadas."),
        R(retFondos, [=](Fila& f) { return f.importe(retFondos) > 0 && claseEs(f, {"1"}); },
          "En acciones cotizadas no se han de informar retenciones."),
        R(otrasGanancias, [=](Fila& f) { return f.texto(otrasGanancias).contains(QLatin1Char('-')); },
          "No se permiten importes negativos en este campo. Se deben informar en el campo  'Otras pérdidas'  "),
        R(otrasPerdidas, [=](Fila& f) { return f.texto(otrasPerdidas).contains(QLatin1Char('-')); }, negativos),
        R(otrasAhorro, [=](Fila& f) { return f.texto(otrasAhorro).contains(QLatin1Char('-')); }, negativos),
        // One line for several subsidies, on the first positive one.
        R(SinCampo,
          [=](Fila& f) {
              // Counts the positive subsidies and marks the first as it goes. With 45 at 300 and 6
              // at 200, the focus is set to 45 when n is 0, field 6 only raises n to 2, and the
              // rule fails with the focus still on 45.
              int n = 0;
              for (int i : subvenciones)
                  if (f.importe(i) > 0 && n++ == 0) f.focoPropio = i;
              // The focus chosen in the loop is kept only on this path, where there is a message
              // to place.
              if (n > 1) return true;
              // A single subsidy has also set the focus in the loop. It is put back so that a rule
              // that passes leaves no trace on the row.
              f.focoPropio = SinCampo;
              return false;
          },
          "Sólo puede estar informado un importe de Subvenciones/Ayuda."),
        R(reinversion, [=](Fila& f) { return lucrativa(f) && f.importe(reinversion) > 0; },
          "Si la transmisión es Lucrativa no se permite importe en el valor comprometido a reinvertir. "),
        R(comprometido, [=](Fila& f) { return lucrativa(f) && f.importe(comprometido) > 0; },
          "Si la transmisión es Lucrativa no se permite importe en el valor de reinversión. "),
        reinvertido,
        SegundoTitularRepetido(p),
    };
    return t;
}

// Builds the table for a deduction whose demands depend on its kind: purchase, rent,
// rehabilitation or EU residents. Some entries do more than test: one rewrites the NIF fields and
// another fills a blank amount, so their place in the list matters to the entries after them.
ReglasPantalla reglasDedCuota() {
    const QString p = QStringLiteral("DedCuota");
    const int descripcion = 0, porcentaje = 3, clase = 4, compra = 8, prestamo = 28, arrendador = 29;
    const int recarga = 80, vendedora = 74, porcDeduccion = 20, perceptor1 = 1, perceptor2 = 2;
    const int obrasAnt = 10, obrasPos = 13, inicio = 58, fin = 59, importe = 32;
    // An identification here stands in for the landlord's NIF in the rental rule below.
    const int noResidente = campoDe(p, "IdentificacionNoResidente");
    // Three rules depend on this kind: no income percentage, a first holder, and no second holder.
    const char* residentesUE = "Deducción residentes en la Unión Europea";

    // The kind is recognised by its Spanish text, not by a key as on the gains screen, so this
    // wording has to stay in step with the list the field offers.
    auto vivienda = [=](Fila& f) { return f.muestra(clase, "Vivienda habitual"); };
    auto rehabilitacion = [=](Fila& f) { return f.muestra(clase, "Rehabilitación/Ampliación viv.habitual"); };
    // Makes the format rule for a date field. With diez the date must also be ten characters long,
    // so 1-1-2012 fails there even if esFecha accepts it.
    auto fecha = [](int campo, bool diez) {
        return R(campo,
                 [=](Fila& f) {
                     const QString t = f.recortar(campo);
                     // The parentheses make the negation cover whichever of the two checks was
                     // picked; a blank field passes in both cases.
                     return !t.isEmpty() && !(diez ? fechaDiez(t) : esFecha(t));
                 },
                 FechaIncorrecta(campo));
    };

    // Fires from 01-01-2013 on, since anio must exceed 2012, and whatever the kind of deduction.
    // Asking fechaDiez first keeps a half-typed date from raising it.
    Regla aviso = R(
        SinCampo, [=](Fila& f) { return fechaDiez(f.texto(compra)) && anio(f.texto(compra)) > 2012; },
        "Para tener derecho a la deducción por vivienda ésta debe haber sido adquirida antes del 1-1-2013.\n");
    // Set before the table copies the rule, which otherwise would go in with the tipo that R gave
    // it.
    aviso.tipo = Tipo::Aviso;

    ReglasPantalla t;
    // The blank checks and the format checks of a date are separate entries, so a missing date and
    // a badly typed one get different messages. For the rehabilitation dates both apply only to
    // that kind.
    t.reglas = {
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Informar la descripción."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
        R(clase, [=](Fila& f) { return f.vacio(clase); }, "Informar la clase de deducción."),
        R(compra, [=](Fila& f) { return vivienda(f) && f.recortar(compra).isEmpty(); },
          "Se debe informar la fecha de compra de la vivienda."),
        R(prestamo, [=](Fila& f) { return vivienda(f) && f.vacio(prestamo); },
          "Se debe informar el identificador del préstamo hipotecario."),
        Ordenar([=](Fila& f) {
            // This step reports nothing; it writes back what ValidarNif returns for each filled
            // field. It stands before the landlord rule, which then reads the rewritten text.
            // Blank fields are skipped and stay blank.
            for (int i : {arrendador, recarga, vendedora})
                if (f.dado(i)) f.poner(i, ValidarNif(f.texto(i).trimmed()));
        }),
        R(arrendador,
          [=](Fila& f) {
              // Either identification is enough; the rule fails only when both are blank.
              return f.muestra(clase, "Alquiler vivienda habitual") && f.vacio(arrendador) && f.vacio(noResidente);
          },
          "Si ha informado alquiler vivienda habitual debe informar ela NIF del arrendador"),
        R(porcDeduccion, [=](Fila& f) { return f.importe(porcDeduccion) > 100; },
          RangoPorcentaje(porcDeduccion)),
        fecha(compra, true),
        aviso,
        R(compra, [=](Fila& f) { return fechaDiez(f.texto(compra)) && anio(f.texto(compra)) < 1900; },
          FechaIncorrecta(compra)),
        R(porcentaje, [=](Fila& f) { return f.muestra(clase, residentesUE) && f.importe(porcentaje) > 0; },
          "Para esta deducción no se debe informar porcentaje de renta."),
        R(perceptor1, [=](Fila& f) { return f.muestra(clase, residentesUE) && f.vacio(perceptor1); },
          "Para esta deducción se debe informar un titular."),
        R(perceptor2, [=](Fila& f) { return f.muestra(clase, residentesUE) && f.dado(perceptor2); },
          "Para esta deducción solo se permite informar un titular"),
        fecha(obrasAnt, false),
        fecha(obrasPos, false),

        R(inicio, [=](Fila& f) { return rehabilitacion(f) && aaaammdd(f.texto(inicio)) > 20121231; },
          "La fecha de inicio de la rehabilitación ha de ser inferior al 31-12-2012."),
        R(inicio, [=](Fila& f) { return rehabilitacion(f) && f.dado(inicio) && !esFecha(f.texto(inicio)); },
          FechaIncorrecta(inicio)),
        R(inicio, [=](Fila& f) { return rehabilitacion(f) && f.vacio(inicio); },
          "Se ha de informar la fecha de inicio de la rehabilitación."),
        R(fin, [=](Fila& f) { return rehabilitacion(f) && aaaammdd(f.texto(fin)) > 20151231; },
          "La fecha final de la rehabilitación ha de ser inferior al 31-12-2015."),
        R(fin, [=](Fila& f) { return rehabilitacion(f) && f.dado(fin) && !esFecha(f.texto(fin)); },
          FechaIncorrecta(fin)),
        R(fin, [=](Fila& f) { return rehabilitacion(f) && f.vacio(fin); },
          "Se ha de informar la fecha final de la rehabilitación."),
        R(inicio, {},
          [=](Fila& f) {
              // Both dates become year-month-day numbers, with 0 for one that is missing or
              // unreadable.
              const int a = aaaammdd(f.texto(inicio)), b = aaaammdd(f.texto(fin));
              // Start 01-03-2012 and end 15-02-2012 give 20120301 > 20120215, which fails. Without
              // b > 0 a blank end date would count as earlier than the start and raise this
              // message on top of the one for the missing date.
              return rehabilitacion(f) && a > 0 && b > 0 && a > b;
          },
          "La fecha de inicio de la rehabilitación debe ser inferior a la fecha final."),
        R(importe,
          [=](Fila& f) {
              // Leaves before the fill below, so rows of another kind are not given an amount they
              // never had.
              if (!rehabilitacion(f)) return false;
              // The check changes the row: a blank amount becomes 0,00 before it is read.
              f.ceroSiVacio(importe, QStringLiteral("0,00"));
              // Only negatives fail here. Zero, including the one just filled in, is left to the
              // next rule, which asks for the amount.
              return f.importe(importe) < 0;
          },
          "El importe de la rehabilitación a de ser positivo."),
        R(importe, [=](Fila& f) { return rehabilitacion(f) && f.importe(importe).esCero(); },
          "Se ha de informar el importe de la rehabilitación."),

        fecha(67, true),
        fecha(65, true),
        fecha(68, true),
        SegundoTitularRepetido(p),
        AvisoImportesNegativos(),
    };
    return t;
}

// Builds the table for amounts brought from earlier returns. The rules on corrections depend on
// two answers of the taxpayer screen, compensation between spouses and joint or individual
// taxation, and split into those for rows with compensation and those without.
ReglasPantalla reglasPendientes() {
    const int descripcion = 0, ejercicio = 2, patrimonio = 28, justificante = 11, conjAInd = 41;
    // Each change of taxation has a marker field followed by four amounts: 41 with 42 to 45, 46
    // with 47 to 50, and 51 with 52 to 55.
    const int indAConjDec = 46, indAConjCon = 51;
    // Each of these amounts also has a positivo rule in the table, which rejects negatives.
    const std::vector<int> resultados = {33, 12, 13, 40};

    // The taxpayer screen beneath; a field it cannot give passes the rule over.
    auto compensacion = [](Fila& f) -> std::optional<bool> {
        // The answer has three states: yes, no and unknown. The optional keeps unknown apart from
        // no.
        const auto t = f.contexto().campoContribuyente(35);
        if (!t) return std::nullopt;
        // Only a capital S at the start counts as yes; a blank answer is therefore a no, not an
        // unknown.
        return t->trimmed().startsWith(QLatin1Char('S'));
    };
    // Tests the first letter of the taxation field. When the field cannot be had the result is
    // false for every letter, so the row is then neither joint nor individual.
    auto tributacion = [](Fila& f, QChar letra) {
        const auto t = f.contexto().campoContribuyente(31);
        return t && t->trimmed().startsWith(letra);
    };
    auto conjunta = [=](Fila& f) { return tributacion(f, QLatin1Char('C')); };
    auto individual = [=](Fila& f) { return tributacion(f, QLatin1Char('I')); };
    // sin and con are not opposites: both are false when the answer is unknown. Writing !con(f)
    // for sin(f) would make these rules fire without an answer to rest on.
    auto sin = [=](Fila& f) { return compensacion(f) == std::optional<bool>(false); };
    auto con = [=](Fila& f) { return compensacion(f) == std::optional<bool>(true); };
    // Any amount other than zero counts, negative ones too.
    auto algunoNoCero = [](Fila& f, std::initializer_list<int> campos) {
        for (int i : campos)
            if (!f.importe(i).esCero()) return true;
        return false;
    };
    auto resultado = [=](Fila& f) {
        for (int i : resultados)
            if (!f.importe(i).esCero()) return true;
        return false;
    };
    // Makes a rule that fails on a negative amount; zero passes.
    auto positivo = [](int campo, const char* mensaje) {
        return R(campo,
                 [=](Fila& f) {
                     // Writes 0,00 into a blank field, so the row may change even though the rule
                     // passes.
                     f.ceroSiVacio(campo, QStringLiteral("0,00"));
                     return f.importe(campo) < 0;
                 },
                 mensaje);
    };
    // The marker or any of its amounts is enough. The spouse's rule asks for the negation of this,
    // so a joint return with both corrections gets the declarant's message alone.
    auto rectificaDeclarante = [=](Fila& f) { return f.dado(indAConjDec) || algunoNoCero(f, {47, 48, 49, 50}); };

    // Ties an amount of this row to a check box elsewhere, hence SinCampo: no field of the row can
    // be corrected to satisfy it.
    Regla casilla = R(
        SinCampo,
        [=](Fila& f) {
            return f.importe(patrimonio) > 0 && !f.contexto().casillaMarcada(QStringLiteral("ChComple"), 16);
        },
        "Debe marcar que es una declaración complementaria de patrimonio.");
    // This name and the index below repeat the box tested above; change them together, or the rule
    // would point to a box other than the one it checks.
    casilla.casilla = QStringLiteral("ChComple");
    casilla.indiceCasilla = 16;

    // Shared by the two rules that refuse a receipt number together with a change of taxation, one
    // for joint returns and one for individual ones.
    const QString unaRectificativa = QStringLiteral("Sólo se puede informadar una Rectificativa.");
    ReglasPantalla t;
    // An exercise of 0 counts as missing. The positivo rules come before those that call
    // resultado, which ignores zeros, so the 0,00 they fill in does not count as a result.
    t.reglas = {
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Informar la descripción."),
        R(ejercicio, [=](Fila& f) { return f.vacio(ejercicio) || f.texto(ejercicio).trimmed() == QLatin1String("0"); },
          "Informar el ejercicio."),
        positivo(patrimonio, "El importe del patrimonio a de ser positivo."),
        positivo(33, "El importe del resultado a ingresar a de ser positivo."),
        positivo(12, "El importe ingresado a de ser positivo."),
        positivo(13, "El importe de la deuda pendiente a de ser positivo."),
        positivo(40, "El importe de la devolución a de ser positivo."),

        R(justificante, [=](Fila& f) { return sin(f) && resultado(f) && f.vacio(justificante); },
          "Se ha de informar el número de justificante de la autoliquidación."),
        R(justificante,
          [=](Fila& f) {
              // On a joint return the clash is with either change from individual to joint; the
              // next rule covers the opposite change on an individual return.
              return sin(f) && f.dado(justificante) && conjunta(f) && (f.dado(indAConjDec) || f.dado(indAConjCon));
          },
          unaRectificativa),
        R(justificante, [=](Fila& f) { return sin(f) && f.dado(justificante) && individual(f) && f.dado(conjAInd); },
          unaRectificativa),

        R(justificante, [=](Fila& f) { return con(f) && (f.dado(justificante) || resultado(f)); },
          "Si hay compensación entre cónyuges no se puede informar Rectificativas."),
        R(SinCampo,
          [=](Fila& f) {
              // Looks at the amounts as well as the marker, so figures typed without the marker
              // are caught too.
              return con(f) && individual(f) && (f.dado(conjAInd) || algunoNoCero(f, {42, 43, 44, 45}));
          },
          "Si hay compensación entre cónyuges no se puede informar Rectificativas por cambio de Tributación."),
        R(SinCampo, [=](Fila& f) { return con(f) && conjunta(f) && rectificaDeclarante(f); },
          "Si hay compensación entre cónyuges no se puede informar Rectificativas del declarante por cambio de "
          "Tributación."),
        R(SinCampo,
          [=](Fila& f) {
              // Reached only when the declarant has no such correction, which keeps the two
              // messages from appearing together.
              return con(f) && conjunta(f) && !rectificaDeclarante(f) &&
                     (f.dado(indAConjCon) || algunoNoCero(f, {52, 53, 54, 55}));
          },
          "Si hay compensación entre cónyuges no se puede informar Rectificativas del cónyuge por cambio de "
          "Tributación."),
        casilla,
    };
    return t;
}

}  // namespace vex::reglas
