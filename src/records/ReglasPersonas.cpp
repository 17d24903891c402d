// Rules of the taxpayer screen and of the family-member screen.
#include "records/ReglasInt.h"

#include "base/FormatoEs.h"
#include "datamodel/ConsultasContribuyente.h"
#include "datamodel/EstadoCivil.h"

namespace vex::reglas {

namespace {

// Matching is exact, so the full stop of "KM." counts and "KM" or "km." is refused; callers trim
// and upper-case the field with mayusculas first. The list is filled during static initialisation,
// so no table may be used from another source file's static initialiser, which could run before
// it.
const QStringList kNumeraciones = {QStringLiteral("KM."), QStringLiteral("NUM"), QStringLiteral("OTR"),
                                   QStringLiteral("S/N")};

// A street numbering not of the list, naming the field by its caption.
std::function<QString(Fila&)> numeracionIncorrecta(int campo) {
    // `campo` is copied because the returned function outlives this call. The caption is looked up
    // only when the message is asked for, on the screen of the row that failed.
    return [campo](Fila& f) {
        return QStringLiteral("«%1» ha de ser: KM.,NUM,OTR o S/N").arg(f.pantalla().tituloCampo(campo));
    };
}

// A community typed as a code: one character is too short; two or more
// that are not a number from 1 to 20 are no community.
const QString kComunidadCorta = QStringLiteral("La longitud del código de la Autonomía debe ser de dos dígitos.");
const QString kComunidadIncorrecta = QStringLiteral("El código de la Autonomía es incorrecto.");
// A blank field has size 0 and passes both this test and the next, so a screen that requires the
// community needs a separate rule for the blank. The two tests cannot both hold: "7" is too short
// and stops here, while "07" goes on to the range test.
bool comunidadCorta(const Fila& f, int campo) { return f.texto(campo).trimmed().size() == 1; }
bool comunidadIncorrecta(const Fila& f, int campo) {
    const QString c = f.texto(campo).trimmed();
    if (c.size() < 2) return false;
    // Checking the characters before converting refuses signs and letters, so "-5" and "1A" are
    // incorrect whatever toInt would make of them.
    for (QChar ch : c)
        if (!ch.isDigit()) return true;
    // toInt gives 0 when the number does not fit an int, so a very long run of digits falls below
    // 1 and is refused. Leading zeros do not matter: "07" gives 7 and passes, "00" and "21" fail.
    const int n = c.toInt();
    return n < 1 || n > 20;
}

// The result 0 stands for a date that cannot be read. Callers must test for it before subtracting,
// since 2024 - 0 would pass for an age of 2024 years.
int anioDe(const Fila& f, int campo) {
    const QDate d = leerFecha(f.texto(campo));
    return d.isValid() ? d.year() : 0;
}

// The spouse's row whose NIF is the declarant's (field 19 of the taxpayer
// screen beneath): what is said of it, "" when it is another row or NIF.
QString nifConyugeRepetido(Fila& f) {
    // One rule of the family-member table uses this function twice, as its test (a non-empty text
    // fails the row) and as its message. It must therefore leave the row unchanged, or the two
    // calls could disagree.
    const int nif = 0, apellido1 = 1, apellido2 = 2, nombre = 3, parentesco = 4, nifDeclarante = 19;
    if (!f.muestra(parentesco, QStringLiteral("Cónyuge"))) return {};
    // When the taxpayer screen gives no value for the field, an empty NIF is handed over in its
    // place.
    return AvisoNifConyugeDeclarante(f.contexto().campoContribuyente(nifDeclarante).value_or(QString()), f.texto(nif),
                                     f.texto(apellido1) + u' ' + f.texto(apellido2) + u' ' + f.texto(nombre));
}

}  // namespace

// Apart from the declarant's NIF, which is required in any case, the rules ask `apl` first and
// pass at once when it is false, so their tidying writes are skipped too. A blank address draws
// its complaint from the `domicilio` rule; the rules for street type, numbering and community stay
// quiet until there is one.
ReglasPantalla reglasEntradaDatos() {
    const QString p = QStringLiteral("EntradaDatos");
    // These are control indexes of the screen and must follow its numbering. The rules copy them
    // with [=] because they run after this function has returned; captured by reference they would
    // dangle.
    const int nif = 19, ape1 = 1, nombre = 3, estado = 30, nacimiento = 27, categoria = 61, tributacion = 31;
    const int tipoVia = 6, domicilio = 7, numeracion = 64, comunidad = 29, periodo = 32;
    // Columns are resolved by name once, when the table is built. campoDe gives SinCampo (-1) for
    // a name the catalogue lacks, and the rules would then ask the row for field -1, so a renamed
    // column must be renamed here too.
    const std::vector<int> datosFN = {campoDe(p, "NumeroFamiliaNumerosa"),  campoDe(p, "FechaInicioFamiliaNumerosa"),
                                      campoDe(p, "FechaCaducidadFamiliaNumerosa"), campoDe(p, "Nif1Cedente"),
                                      campoDe(p, "Nif2Cedente"),            campoDe(p, "Nif3Cedente"),
                                      campoDe(p, "NifBeneficiario")};
    const int ascendientes = campoDe(p, "NumeroAscendientes");
    const int deduccion = campoDe(p, "ImporteDeduccion"), anticipado = campoDe(p, "ImporteAnticipado");

    // The rules of the application's own data run only when the code is used
    // by this application (check box ChInterviene 2).
    auto apl = [](Fila& f) { return f.contexto().casillaMarcada(QStringLiteral("ChInterviene"), 2); };

    ReglasPantalla t;
    t.pinta = false;
    t.reglas = {
        R(nif, [=](Fila& f) { return f.vacio(nif); }, "Se ha de informar el Nif del declarante."),
        R(ape1, [=](Fila& f) { return apl(f) && f.vacio(ape1); }, "Se ha de informar el primer apellido del declarante."),
        R(nombre, [=](Fila& f) { return apl(f) && f.vacio(nombre); }, "Se ha de informar el nombre del declarante."),
        R(estado, [=](Fila& f) { return apl(f) && f.vacio(estado); }, "Se ha de informar el estado civil."),
        R(nacimiento, [=](Fila& f) { return apl(f) && f.vacio(nacimiento); }, "Se ha de informar la fecha de nacimiento."),
        R(nacimiento, [=](Fila& f) { return apl(f) && f.dado(nacimiento) && !esFecha(f.texto(nacimiento)); },
          FechaIncorrecta(nacimiento)),
        R(categoria,
          [=](Fila& f) {
              if (!apl(f) || f.vacio(categoria)) return false;
              // One filled field of the list is enough to satisfy the rule, whatever it holds.
              for (int i : datosFN)
                  if (f.dado(i)) return false;
              // The numeric fields count only when they are not zero. A category with "0"
              // ascendants, no amounts and the listed fields blank therefore still fails.
              return f.entero(ascendientes) == 0 && f.importe(deduccion).esCero() && f.importe(anticipado).esCero();
          },
          "Se ha de informar algún dato adicional en la categoría de Familia Numerosa."),
        R(tributacion, [=](Fila& f) { return apl(f) && f.modo() == ModoImprimir && f.vacio(tributacion); },
          "Se ha de informar el tipo de Tributación."),
        R(tipoVia,
          [=](Fila& f) {
              if (!apl(f) || f.vacio(domicilio)) return false;
              // The upper-case text is written back before it is checked, so the field changes
              // even when the rule passes. A blank type passes here and is left to the next rule.
              f.poner(tipoVia, f.texto(tipoVia).toUpper());
              return f.dado(tipoVia) && !ValidarTipoVia(f.texto(tipoVia).trimmed());
          },
          "El tipo de vía es incorrecto."),
        R(tipoVia,
          [=](Fila& f) {
              if (!apl(f) || f.vacio(domicilio) || f.dado(tipoVia)) return false;
              // The default is filled in and the rule still fails, so the user sees the message
              // along with the proposed "CALLE". The write undoes the rule's own condition: a
              // second evaluation finds the field filled and passes, so the test must be evaluated
              // once per run.
              f.poner(tipoVia, QStringLiteral("CALLE"));
              return true;
          },
          "Se ha de informar el tipo de vía."),
        R(numeracion,
          [=](Fila& f) { return apl(f) && f.dado(domicilio) && !kNumeraciones.contains(f.mayusculas(numeracion)); },
          numeracionIncorrecta(numeracion)),
        R(comunidad, [=](Fila& f) { return apl(f) && f.dado(domicilio) && f.vacio(comunidad); },
          "Se ha de informar la Autonomía."),
        R(comunidad, [=](Fila& f) { return apl(f) && f.dado(domicilio) && comunidadCorta(f, comunidad); },
          kComunidadCorta),
        R(comunidad, [=](Fila& f) { return apl(f) && f.dado(domicilio) && comunidadIncorrecta(f, comunidad); },
          kComunidadIncorrecta),
        R(domicilio, [=](Fila& f) { return apl(f) && f.vacio(domicilio); }, "Se ha de informar un domicilio."),
        R(periodo,
          [=](Fila& f) {
              if (!apl(f)) return false;
              // The field holds day and month without a year: "31-12" is tested as "31-12-2024"
              // and passes, "31-02" fails. Blank is allowed, and blanks around the text are
              // removed from the field itself.
              const QString t = f.recortar(periodo);
              return !t.isEmpty() && !esPeriodo(t);
          },
          "El Periodo Impositivo es incorrecto."),
        R(tributacion, [=](Fila& f) { return apl(f) && f.dado(periodo) && !f.muestra(tributacion, "Individual"); },
          "Si existe Periodo Impositivo la renta ha de ser Individual."),
        Ordenar([](Fila& f) {
            // The indexes go in the order bank, branch, check digits, account and IBAN. The
            // family-member table makes the same call with its own indexes, without asking for the
            // check box.
            if (f.contexto().casillaMarcada(QStringLiteral("ChInterviene"), 2)) recalcularBanco(f, 15, 22, 23, 24, 53);
        }),
    };
    return t;
}

// Unlike the taxpayer's table, these rules do not depend on the check box ChInterviene, and street
// type and numbering are checked even without an address, but may be left blank.
ReglasPantalla reglasMiembrosUF() {
    const QString p = QStringLiteral("MiembrosUF");
    const int ape1 = 1, nombre = 3, nacimiento = 5, fallecimiento = 38, adopcion = 33, meses = 46;
    // A blank `convivencia` reads as 0, so the rule asking for at least 2 people also catches a
    // field not filled in.
    const int convivencia = 7, otrasFil = 9, filiacion = 8, sexoOtro = 79, maternidad = 51, tipoVia = 15;
    const int numeracion = 56, periodo = 61, discapacidad = 6, nif = 0;
    const int guarderias = campoDe(p, "Guarderias"), nifOtro = campoDe(p, "NifOtroPadre");
    const int apeNomOtro = campoDe(p, "ApeNomOtroPadre"), parentesco = campoDe(p, "Parentesco");
    const int imprime = campoDe(p, "ImprimeRenta");
    const int comunidad = campoDe(p, "ComunidadAutonoma");
    // The spouse's own community, when given, is checked as the taxpayer's.
    auto deConyuge = [=](Fila& f) { return f.muestra(parentesco, QStringLiteral("Cónyuge")); };

    ReglasPantalla t;
    t.reglas = {
        R(ape1, [=](Fila& f) { return f.vacio(ape1); }, "Se ha de informar el primer apellido."),
        R(nombre, [=](Fila& f) { return f.vacio(nombre); }, "Se ha de informar el nombre."),
        R(nacimiento, [=](Fila& f) { return f.dado(nacimiento) && !esFecha(f.texto(nacimiento)); },
          FechaIncorrecta(nacimiento)),
        R(nacimiento, [=](Fila& f) { return f.vacio(nacimiento) && f.vacio(adopcion); },
          "Se ha de informar la fecha de nacimiento."),
        R(fallecimiento, [=](Fila& f) { return f.dado(fallecimiento) && !esFecha(f.texto(fallecimiento)); },
          FechaIncorrecta(fallecimiento)),
        R(adopcion, [=](Fila& f) { return f.dado(adopcion) && !esFecha(f.texto(adopcion)); },
          FechaIncorrecta(adopcion)),
        R(meses, [=](Fila& f) { return f.importe(guarderias) > 0 && f.importe(meses) > 12; },
          "El nùmero de meses no puede ser mayor de 12."),
        R(convivencia, [=](Fila& f) { return f.dado(nifOtro) && f.entero(convivencia) < 2; },
          "Debe indicar el número de personas que conviven con el hijo ya que ha informado datos en el otro progenitor."),
        R(otrasFil,
          [=](Fila& f) {
              // Field 30 is the marital status on the taxpayer screen. The result may hold no
              // value and is tested before it is dereferenced; without a status the rule passes.
              const auto estado = f.contexto().campoContribuyente(30);
              return estado && LeerEstadoCivil(*estado) == EstadoCivil::ParejaDeHecho && f.dado(otrasFil) &&
                     !f.muestra(otrasFil, "Hijo sin mediar matrimonio(pareja de hecho)") && f.vacio(filiacion);
          },
          "Si el estado civil es pareja de echo el campo otra filiación a de ser 'hijo sin mediar matrimonio'."),
        R(sexoOtro, [=](Fila& f) { return f.dado(apeNomOtro) && f.vacio(sexoOtro); },
          "Debe informar el sexo del otro progenitor"),
        R(otrasFil,
          [=](Fila& f) {
              const int anio = anioDe(f, nacimiento);
              // Only the years are compared: a birth in 2006 gives 18 and passes whatever the
              // month, one in 2007 gives 17 and fails. An unreadable date passes here.
              return f.muestra(otrasFil, "Hijo incapacitado mayor de edad") && anio > 0 && 2024 - anio < 18;
          },
          "El hijo informado no es mayor de edad."),
        R(maternidad,
          [=](Fila& f) {
              // The adoption date takes precedence over the birth date when it is given. If it
              // cannot be read the year is 0, with no return to the birth date, and the rule
              // passes; the adoption field's own date rule reports it.
              const int anio = anioDe(f, f.dado(adopcion) ? adopcion : nacimiento);
              return f.importe(maternidad) > 0 && anio > 0 && 2025 - anio > 4;
          },
          "Si el hijo es mayor de 4 años no se puede aplicar la deducción por Maternidad/Guarderías."),
        R(tipoVia,
          [=](Fila& f) {
              f.poner(tipoVia, f.texto(tipoVia).toUpper());
              return f.dado(tipoVia) && !ValidarTipoVia(f.texto(tipoVia).trimmed());
          },
          "El tipo de vía es incorrecto."),
        R(numeracion,
          [=](Fila& f) {
              // mayusculas both rewrites the field and returns the new text, so the comparison
              // sees what the user will see.
              const QString n = f.mayusculas(numeracion);
              return !n.isEmpty() && !kNumeraciones.contains(n);
          },
          numeracionIncorrecta(numeracion)),
        R(periodo,
          [=](Fila& f) {
              const QString t = f.recortar(periodo);
              return !t.isEmpty() && !esPeriodo(t);
          },
          "El Periodo Impositivo es incorrecto."),
        R(filiacion,
          [=](Fila& f) {
              const QString par = f.texto(parentesco).trimmed().toUpper();
              return (par == QLatin1String("PADRE") || par == QLatin1String("MADRE")) && f.vacio(filiacion);
          },
          "El campo Filiación debe estar informado sí el parentesto es Padre o Madre."),
        Ordenar([](Fila& f) { recalcularBanco(f, 11, 12, 13, 14, 64); }),
        R(discapacidad, {nacimiento},
          [=](Fila& f) {
              // A blank key or "." exempts the row. Otherwise the age by calendar year, 24 for a
              // birth in 2000, and the disability field as a whole number decide together.
              const QString k = f.clave(imprime, 1);
              const int anio = anioDe(f, nacimiento);
              return !k.isEmpty() && k != QLatin1String(".") && anio > 0 &&
                     HijoSinDeclaracionEnElCodigo(2024 - anio, static_cast<int>(f.entero(discapacidad)));
          },
          "El hijo es mayor de edad y no puede realizar la renta en esta unidad familiar. Debe tratarlo como otro "
          "contribuyente."),
        R(sexoOtro, [=](Fila& f) { return f.vacio(apeNomOtro) && f.dado(sexoOtro); }, "El sexo no debe estar informado"),
        R(nif, [](Fila& f) { return !nifConyugeRepetido(f).isEmpty(); }, nifConyugeRepetido),
        R(comunidad, [=](Fila& f) { return deConyuge(f) && comunidadCorta(f, comunidad); }, kComunidadCorta),
        R(comunidad, [=](Fila& f) { return deConyuge(f) && comunidadIncorrecta(f, comunidad); }, kComunidadIncorrecta),
    };
    return t;
}

}  // namespace vex::reglas
