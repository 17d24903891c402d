// A row that "vexcli calcular" names in a stop or a warning is named as its
// entry screen shows it; where rows of the screen share what names them, by
// its place among them as the screen pages through them (all its rows, those
// left out of the calculation too), and a person by the row of the family
// screen that shows her.
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// An employment row of code V1, its employer's contribution to a pension
// plan stored below 0 (as another program may write it) when `negativa`.
struct Trabajo {
    const char* pagador;
    bool calcula;
    bool negativa;
    const char* perceptor = "D-Declarante";
};

void trabajos(const prueba::HogarPrueba& h, std::initializer_list<Trabajo> filas) {
    for (const Trabajo& t : filas) {
        prueba::Columnas c = {{q("Codigo"), q("V1")},
                              {q("EntidadPagadora"), q(t.pagador)},
                              {q("Perceptor"), q(t.perceptor)},
                              {q("Ingresos"), importe(10000)},
                              {q("Calcular"), t.calcula ? kSi : q("No")}};
        if (t.negativa) c.emplace_back(q("PlanesPensionEmpresarial"), importe(-5));
        h.fila(q("Rendimientos Trabajo"), c);
    }
}

// Code V1: a married declarant filing jointly with the spouse Juan Pérez.
void matrimonio(const prueba::HogarPrueba& h) {
    h.fila(q("Contribuyentes"), prueba::contribuyente("V1", "11111111H",
                                                      {{q("EstadoCivil"), q("C-Casado")},
                                                       {q("TributacionIRPF"), q("C-Conjunta")}}));
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("V1")},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("Nombre"), q("Juan")},
                             {q("Apellido1"), q("Pérez")},
                             {q("NIF"), q("22222222J")},
                             {q("FechaNacimiento"), q("1968-03-03")},
                             {q("ImprimeRenta"), q(".")},
                             {q("Calcular"), kSi}});
}

}  // namespace

// The stop of a negative employer's contribution (the field refuses a value
// below 0) in one of the rows of «EMPRESA»: the payer alone does not say
// which, so its order among them does; a payer of one row needs no more.
TEST(FilasDeUnaPantalla, UnaParadaDiceCualDeLasFilasDelMismoPagador) {
    const QString campo = q("«Contribuciones empresariales a planes de pensión» de la pantalla «Rendimientos del "
                            "Trabajo» tiene un importe negativo (-5,00), que ese campo no admite: escriba 0 o un "
                            "importe positivo en esa pantalla.\n");
    const struct {
        const char* nombre;
        std::initializer_list<Trabajo> filas;
        const char* fila;  // as the stop names it
    } casos[] = {
        {"la primera de tres", {{"EMPRESA", true, true}, {"EMPRESA", true, false}, {"EMPRESA", true, false}},
         "el trabajo pagado por «EMPRESA» (el primero de los 3 que se nombran así, en el orden de la pantalla)"},
        {"la segunda de tres", {{"EMPRESA", true, false}, {"EMPRESA", true, true}, {"EMPRESA", true, false}},
         "el trabajo pagado por «EMPRESA» (el segundo de los 3 que se nombran así, en el orden de la pantalla)"},
        {"la tercera de tres, tras otra de otro pagador",
         {{"EMPRESA", true, false}, {"OTRA", true, false}, {"EMPRESA", true, false}, {"EMPRESA", true, true}},
         "el trabajo pagado por «EMPRESA» (el tercero de los 3 que se nombran así, en el orden de la pantalla)"},
        // The screen shows the row left out of the calculation as well.
        {"tras una que no interviene", {{"EMPRESA", false, false}, {"EMPRESA", true, true}},
         "el trabajo pagado por «EMPRESA» (el segundo de los 2 que se nombran así, en el orden de la pantalla)"},
        {"la única de su pagador", {{"EMPRESA", true, false}, {"OTRA", true, true}, {"EMPRESA", true, false}},
         "el trabajo pagado por «OTRA»"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), prueba::contribuyente("V1", "11111111H", {}));
        trabajos(h, k.filas);
        const prueba::SalidaCalculo s = h.calcular({q("V1")});
        EXPECT_EQ(s.estado, 1);
        EXPECT_EQ(s.errores, q("V1: En %1, «Valor» del grupo ").arg(q(k.fila)) + campo);
        EXPECT_TRUE(s.lineas.isEmpty());
    }
}

// The same stop among rows of «EMPRESA» of the declarant and of the spouse of
// a joint return: counted over both people's rows, the order alone would
// not say whose row to mend, so the row also says whose it is, as the
// usufruct stop does; rows all of one person need no more than their order.
TEST(FilasDeUnaPantalla, UnaParadaEntreFilasDeDosPersonasDiceDeQuienEs) {
    const QString campo = q("«Contribuciones empresariales a planes de pensión» de la pantalla «Rendimientos del "
                            "Trabajo» tiene un importe negativo (-5,00), que ese campo no admite: escriba 0 o un "
                            "importe positivo en esa pantalla.\n");
    struct Fila {
        const char* perceptor;
        bool negativa;
    };
    const struct {
        const char* nombre;
        std::initializer_list<Fila> filas;  // every one paid by «EMPRESA»
        const char* fila;                   // as the stop names it
    } casos[] = {
        {"la del cónyuge tras la del declarante", {{"D-Declarante", false}, {"C-Cónyuge", true}},
         "el trabajo pagado por «EMPRESA» del cónyuge (el segundo de los 2 que se nombran así, en el orden de la "
         "pantalla)"},
        {"la del declarante ante la del cónyuge", {{"D-Declarante", true}, {"C-Cónyuge", false}},
         "el trabajo pagado por «EMPRESA» del declarante (el primero de los 2 que se nombran así, en el orden de la "
         "pantalla)"},
        {"la segunda del cónyuge de tres", {{"C-Cónyuge", false}, {"C-Cónyuge", true}, {"D-Declarante", false}},
         "el trabajo pagado por «EMPRESA» del cónyuge (el segundo de los 3 que se nombran así, en el orden de la "
         "pantalla)"},
        {"dos del cónyuge solo", {{"C-Cónyuge", false}, {"C-Cónyuge", true}},
         "el trabajo pagado por «EMPRESA» (el segundo de los 2 que se nombran así, en el orden de la pantalla)"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        matrimonio(h);
        for (const Fila& f : k.filas) trabajos(h, {{"EMPRESA", true, f.negativa, f.perceptor}});
        const prueba::SalidaCalculo s = h.calcular({q("V1")});
        EXPECT_EQ(s.estado, 1);
        EXPECT_EQ(s.errores, q("V1: En %1, «Valor» del grupo ").arg(q(k.fila)) + campo);
    }
}

// More than five different employment incomes of one person: the warning
// names that person by her row (the taxpayer screen's name of the
// declarant, the family screen's of the spouse or of the member whose
// «Presentar renta» is the holder's), and the code is calculated.
TEST(FilasDeUnaPantalla, MasDeCincoRendimientosNombraALaPersona) {
    const struct {
        const char* nombre;
        const char* perceptor;
        const char* persona;
    } casos[] = {
        {"la declarante", "D-Declarante", "del declarante «Ana García»"},
        {"el cónyuge", "C-Cónyuge", "del miembro de la unidad familiar «Juan Pérez»"},
        {"el hijo que presenta su declaración", "1-Hijo", "del miembro de la unidad familiar «Luis Pérez»"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        matrimonio(h);
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("V1")},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("Nombre"), q("Luis")},
                                 {q("Apellido1"), q("Pérez")},
                                 {q("NIF"), q("33333333P")},
                                 {q("FechaNacimiento"), q("2000-06-06")},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q("1-Hijo")},
                                 {q("Calcular"), kSi}});
        for (int i = 0; i < 6; ++i) prueba::trabajo(h, "V1", k.perceptor, 5000, 0);
        const prueba::SalidaCalculo s = h.calcular({q("V1")});
        EXPECT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_TRUE(s.errores.contains(q("V1: La AEAT no permite tener más de 5 rendimientos de trabajo diferentes por "
                                         "contribuyente: en la pantalla «Rendimientos del Trabajo» hay más %1. Deberá "
                                         "agruparlos.\n")
                                           .arg(q(k.persona))))
            << s.errores.toStdString();
    }
}
