// Rules of the regional-deduction screen. The screen fills only the common
// fields and those of the taxpayer's community, so in practice only those
// rules can fail.
#include "records/ReglasInt.h"

namespace vex::reglas {

// Builds the rule table of one screen. Each R joins a field, a test and a message, and a test that
// returns true means the row breaks the rule. The short lambdas at the top hold the tests several
// rules share. Everything is captured by value because the rules live on in the returned table
// after these locals are gone.
ReglasPantalla reglasDedAuto() {
    // Positions of fields in the row. The rules below use bare numbers for the other fields, so a
    // change in the numbering touches both.
    const int descripcion = 0, perceptor1 = 1, perceptor2 = 2, nif = 90, nifPais = 178;

    // "no NIF": neither Nif nor NifPaisResidencia; Nif alone is demanded by
    // the rules that name the provider's NIF.
    auto sinNif = [=](Fila& f) { return (f.texto(nif) + f.texto(nifPais)).trimmed().isEmpty(); };
    // True only with both holder fields blank, so one holder or two satisfy the rules that use it.
    auto sinTitular = [=](Fila& f) { return f.vacio(perceptor1) && f.vacio(perceptor2); };
    // Stricter than sinTitular: true when both are blank and also when both are filled, so only a
    // row with exactly one holder passes.
    auto noUnTitular = [=](Fila& f) { return f.vacio(perceptor1) == f.vacio(perceptor2); };
    // One amount above zero is enough; zero and negative amounts do not count.
    auto positivo = [](Fila& f, std::initializer_list<int> campos) {
        for (int i : campos)
            if (f.importe(i) > 0) return true;
        return false;
    };
    // Makes a rule that fails when one of the listed amounts is positive and the row has no
    // identification at all. Besides rent it serves childcare, household staff and nursery
    // amounts, which is why the message is a parameter.
    auto alquiler = [=](std::initializer_list<int> campos, const char* mensaje) {
        // An initializer_list does not own its elements, and they die with the call. The vector is
        // a copy the stored rule can keep.
        const std::vector<int> c(campos);
        return R(nif,
                 [=](Fila& f) {
                     // The first positive amount settles the answer. With {63, 48}, 63 at zero and
                     // 48 at 300, the loop passes 63, stops at 48 and fails the row only if sinNif
                     // holds.
                     for (int i : c)
                         if (f.importe(i) > 0) return sinNif(f);
                     return false;
                 },
                 mensaje);
    };
    // These messages are string literals, which last for the whole run, so handing bare pointers
    // to the rules leaves nothing dangling.
    const char* kAlquiler = "Debe informar el NIF si ha informado importes por arrendamiento de vivienda habitual";
    const char* kAlquiler36 =
        "Debe informar el NIF si ha informado importes por arrendamiento de vivienda habitual menores de 36 años. ";
    const char* kAlquilerPunto =
        "Debe informar el NIF si ha informado importe por arrendamiento de vivienda habitual. ";
    // Shared by the rules on 278 and 335, which ask for Nif itself: NifPaisResidencia does not
    // satisfy them.
    const char* kDeporte = "Debe informar el NIF de la entidad en la que práctiva el deporte.";

    ReglasPantalla t;
    // The holder demands differ by amount: 278 wants both holders blank, 335 at least one, 357
    // exactly one. Amount 232 is read by two rules, one for a single holder and one for Nif.
    t.reglas = {
        R(204,
          [](Fila& f) {
              const QString v = f.recortar(204);
              // A blank date passes, since the field is optional; only text that esFecha rejects
              // fails.
              return !v.isEmpty() && !esFecha(v);
          },
          FechaIncorrecta(204)),
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Informar la descripción."),
        alquiler({63, 48}, kAlquiler),
        alquiler({194}, kAlquiler),
        alquiler({61}, kAlquiler),
        R(perceptor1, [=](Fila& f) { return f.muestra(270, "Sí") && noUnTitular(f); },
          "Para la ded. por inicio de actividad debe estar informado un perceptor."),
        R(perceptor1, [=](Fila& f) { return f.importe(271) > 0 && noUnTitular(f); },
          "Para la ded. por gastos de transporte debe estar informado un perceptor."),
        alquiler({73}, kAlquiler),
        alquiler({139, 146}, kAlquiler36),
        alquiler({123, 124}, kAlquiler36),
        alquiler({80}, "Debe informar el NIF de la persona empleada si ha informado importe por cuidado de hijos. "),
        alquiler({173},
                 "Debe informar el NIF de la persona empleada del hogar si ha informado sus cuotas a la Seg.Social. "),
        alquiler({81}, kAlquilerPunto),
        R(perceptor1, [=](Fila& f) { return f.muestra(32, "Sí") && sinTitular(f); },
          "Debe indicar que titular tiene más de un pagador y esta obligado a presentar la declaración. "),
        alquiler({208, 197}, kAlquilerPunto),
        R(57, [](Fila& f) { return f.importe(8) > 0 && f.importe(57).esCero(); },
          "Debe informar el número de orden para los hijos nacidos en el ejercicio. "),
        R(130, [](Fila& f) { return f.importe(58) > 0 && f.importe(130).esCero(); },
          "Debe informar el número de orden para los hijos nacidos en los ejercicios 2018/2019. "),
        R(perceptor1, [=](Fila& f) { return f.importe(111) > 0 && sinTitular(f); },
          "Debe indicar que titular es el contribuyente minusvalido. "),
        alquiler({86}, kAlquilerPunto),
        alquiler({85}, kAlquilerPunto),
        alquiler({76}, kAlquilerPunto),
        alquiler({75, 262}, "Debe informar el NIF si ha informado importe de guarderias o centros infantiles "),
        alquiler({277}, kAlquilerPunto),
        alquiler({45}, kAlquilerPunto),
        R(294, [](Fila& f) { return f.importe(294) > 0 && f.importe(296) > 0; },
          "Los importes por adquisición de viv.habitual son incompatible con los intereses satisfechos. "),
        R(perceptor1, [=](Fila& f) { return f.importe(298) > 0 && sinTitular(f); },
          "Debe indicar que titular es la mujer trabajadora. "),
        R(perceptor1, [=](Fila& f) { return f.muestra(346, "Sí") && sinTitular(f); },
          "Debe indicar que titular es el perceptor del fomento de la autoocupación "),
        R(perceptor1, [=](Fila& f) { return positivo(f, {353, 232}) && noUnTitular(f); },
          "Para la ded. por gastos de enfermadad debe estar informado un perceptor."),
        R(perceptor1, [=](Fila& f) { return f.importe(357) > 0 && noUnTitular(f); },
          "Para la ded. por gastos de vitales debe estar informado un solo perceptor."),
        R(perceptor1, [=](Fila& f) { return f.importe(368) > 0 && sinTitular(f); },
          "Debe indicar a que titular se le imputa el ascendiente mayor de 65 años. "),
        R(perceptor1, [=](Fila& f) { return f.importe(278) > 0 && !sinTitular(f); },
          "NO se debe informar ningún titular en los gastos de la práctica del deporte. "),
        R(nif, [=](Fila& f) { return f.importe(278) > 0 && f.vacio(nif); }, kDeporte),
        R(nif, [=](Fila& f) { return f.importe(335) > 0 && f.vacio(nif); }, kDeporte),
        R(perceptor1, [=](Fila& f) { return f.importe(335) > 0 && sinTitular(f); },
          "Debe indicar a que titular se le imputa la práctica del deporte. "),
        R(nif, [=](Fila& f) { return f.importe(232) > 0 && f.vacio(nif); },
          "Debe informar el NIF del prestador del servicio médico o sanitario."),
        R(nif, [=](Fila& f) { return f.importe(371) > 0 && f.vacio(nif); },
          "Debe informar el NIF del prestador del servicio en la adecuación de la vivienda."),
        SegundoTitularRepetido(QStringLiteral("DedAuto")),
        AvisoImportesNegativos(),
    };
    return t;
}

}  // namespace vex::reglas
