// What the calculation makes of values that the entry screens would not
// have let through (written by an import or another program): amounts
// stored as text, an employment row of an unknown holder, more employment
// rows than a return has room for. Each through the run as "vexcli
// calcular" does it, with its exit status, messages and stored returns.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

const char* const kCincoRendimientos =
    "V1: La AEAT no permite tener más de 5 rendimientos de trabajo diferentes por contribuyente. Debera agruparlos.";

}  // namespace

// A single employee of community 07. Where the code is calculated its
// gross employment income is 30000 in all (box 3) and the result 5511.00
// (box 98), as worked out for the employee of 30000 in CalcularCarpeta.
TEST(ValoresLeidos, ImportesEnTextoTitularesDesconocidosYDemasiadosRendimientos) {
    struct Fila {
        const char* perceptor;
        QVariant ingresos;
    };
    struct Caso {
        const char* nombre;
        std::vector<Fila> filas;   // employment rows, in Contador order
        int estado;
        QStringList errores;       // lines expected on standard error
        const char* bruto;         // box 3 of the declarant's return ("" when not calculated)
    } casos[] = {
        // A Spanish amount stored as text is that amount.
        {"texto español", {{"D-Declarante", q("30000,00")}}, 0, {}, "30000.00"},
        // Not a Spanish amount: the code stops naming table, column and row.
        {"exponente", {{"D-Declarante", q("1,5e3")}}, 1,
         {q("V1: La columna Ingresos de la tabla Rendimientos Trabajo (Contador 1) tiene «1,5e3», que no es un importe.")},
         ""},
        {"letras", {{"D-Declarante", q("abc")}}, 1,
         {q("V1: La columna Ingresos de la tabla Rendimientos Trabajo (Contador 1) tiene «abc», que no es un importe.")},
         ""},
        // A holder that is nobody: the row is left out with a warning naming
        // it; the declarant's 30000 of the other row is the whole income.
        {"titular desconocido", {{"Z-Nadie", importe(30000)}, {"D-Declarante", importe(30000)}}, 0,
         {q("V1: ATENCIÓN - La fila 1 de Rendimientos Trabajo tiene un titular desconocido («Z-Nadie») y no se calcula.")},
         "30000.00"},
        // Six employment incomes: all six are summed (6 x 5000) and the user
        // is told to group them; the warning of the unknown holder before
        // them stays.
        {"seis rendimientos",
         {{"Z-Nadie", importe(1000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)}},
         0,
         {q("V1: ATENCIÓN - La fila 1 de Rendimientos Trabajo tiene un titular desconocido («Z-Nadie») y no se calcula."),
          q(kCincoRendimientos)},
         "30000.00"},
    };
    for (const Caso& k : casos) {
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("V1")},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("TributacionIRPF"), q("I-Individual")}});
        for (const Fila& f : k.filas)
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("V1")},
                                               {q("Perceptor"), q(f.perceptor)},
                                               {q("Ingresos"), f.ingresos},
                                               {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = h.calcular({q("V1")});
        EXPECT_EQ(s.estado, k.estado) << k.nombre << ": " << s.errores.toStdString();
        for (const QString& l : k.errores)
            EXPECT_TRUE(s.errores.contains(l + QLatin1Char('\n'))) << k.nombre << ": " << s.errores.toStdString();
        EXPECT_EQ(s.errores.count(QLatin1Char('\n')), k.errores.size()) << k.nombre << ": " << s.errores.toStdString();
        EXPECT_EQ(s.casilla(q("V1"), q("A_"), 3), q(k.bruto)) << k.nombre;
        if (k.estado == 0) EXPECT_EQ(s.casilla(q("V1"), q("A_"), 98), q("5511.00")) << k.nombre;
        else EXPECT_TRUE(s.lineas.isEmpty()) << k.nombre;
    }
}
