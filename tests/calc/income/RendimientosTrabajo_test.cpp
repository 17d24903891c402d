#include "support/DeclaracionesPrueba.h"
#include "calc/income/RendimientosTrabajo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace vex;
using namespace vex::calc;

namespace {

class RendimientosTrabajo : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with; a table of cases takes one
    // for each row.
    virtual void nuevo() {
        e.DimensionarTablasCalculo();
        individual(0, "D");
    }
    void individual(int s, const char* persona) {
        e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[s] = vex::titularPrueba(QString::fromLatin1(persona));
        e.MiembrosDeclaracion(1, s) = PersonaFila::deLetra(QString::fromLatin1(persona));
    }
    void conjunta() {
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
        e.PersonasDeclaracion[0] = TitularDeclaracion();
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        individual(1, "D");
        individual(2, "C");
    }
    static Fila fila(const char* perceptor, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
        Fila f;
        f.poner(QStringLiteral("Perceptor"), QString::fromLatin1(perceptor));
        for (const auto& [n, v] : columnas) f.poner(QString::fromLatin1(n), v);
        return f;
    }
    void anadir(int slot, const Fila& f) {
        int s = slot;
        CalculoRendimientosTrabajo(e, s, 1.0, f, detalle);
        EXPECT_EQ(s, slot);
    }
    Moneda c(int casilla, int s = 0) { return e.Casillas(casilla, s); }

    EstadoCalculo e;
    int detalle = 0;
};

}  // namespace

TEST_F(RendimientosTrabajo, FilaVaciaNoTocaNada) {
    anadir(0, fila("D", {{"Ingresos", 0.0}, {"Retencion", 300.0}, {"Contador", 7}}));
    EXPECT_EQ(c(89), Moneda(0));
    EXPECT_EQ(c(45), Moneda(0));
    EXPECT_EQ(c(2119), Moneda(0));
}

TEST_F(RendimientosTrabajo, UnaFilaDelDeclarante) {
    anadir(0, fila("D", {{"Ingresos", 20000.0}, {"SeguridadSocial", 1200.0}, {"Retencion", 2500.0},
                         {"Valoracion", 1000.0}, {"IngresoCuenta", 190.0}, {"IngresoRepercutido", 50.0},
                         {"Contador", 11}}));
    EXPECT_EQ(c(1), Moneda(20000));
    EXPECT_EQ(c(2), Moneda(1140));
    EXPECT_EQ(c(1620), Moneda(21140));
    EXPECT_EQ(c(183), Moneda(19940));
    EXPECT_EQ(c(3), Moneda(19940));
    EXPECT_EQ(c(89), Moneda(2690));
    EXPECT_EQ(c(45), Moneda(1));
    EXPECT_EQ(c(2119), Moneda(11));
    EXPECT_EQ(e.RendimientoTrabajoMiembro(1, 0), Moneda(19940));
    EXPECT_EQ(e.GastosTrabajoMiembro(1, 0), Moneda(2000));
}

TEST_F(RendimientosTrabajo, DefensaJuridicaHasta300) {
    for (int i = 0; i < 2; ++i)
        anadir(0, fila("D", {{"Ingresos", 10000.0}, {"DefensaJuridica", 250.0}, {"Contador", i + 1}}));
    EXPECT_EQ(c(1211), Moneda(300));
    EXPECT_EQ(c(1856), Moneda(200));
    // The second row's expenses count 50 of legal defence.
    EXPECT_EQ(e.RendimientoTrabajoMiembro(1, 0), Moneda(9750 + 9950));
}

// The 300 of legal defence and the 500 of a compulsory professional
// association hold once for the joint return, whose limits do not grow with
// its members (art. 84 LIRPF; the agency's Manual práctico de Renta 2024,
// Parte 1, p. 161): the declarant's rows come first and take them; the
// spouse's column (slot 4) is left nothing.
TEST_F(RendimientosTrabajo, DefensaYColegiosUnaVezEnLaConjunta) {
    conjunta();
    for (const char* perceptor : {"D", "C"})
        anadir(0, fila(perceptor, {{"Ingresos", 30000.0}, {"DefensaJuridica", 300.0}, {"ColegiosProfesionales", 600.0}}));
    EXPECT_EQ(c(1211, 0), Moneda(300));
    EXPECT_EQ(c(1211, 4), Moneda(0));
    EXPECT_EQ(c(1212, 0), Moneda(500));
    EXPECT_EQ(c(1212, 4), Moneda(0));
    EXPECT_EQ(e.RendimientoTrabajoMiembro(1, 0) + e.RendimientoTrabajoMiembro(2, 0), Moneda(60000 - 300 - 500));
}

TEST_F(RendimientosTrabajo, ColumnasDeLaConjunta) {
    conjunta();
    e.ListaMiembrosFamilia[1].Marcador = QStringLiteral("1");
    e.ListaMiembrosFamilia[1].Discapacidad = 50;
    anadir(0, fila("D", {{"Ingresos", 1000.0}}));
    anadir(0, fila("C", {{"Ingresos", 2000.0}}));
    EXPECT_EQ(detalle, 4);
    anadir(0, fila("1", {{"Ingresos", 3000.0}}));
    EXPECT_EQ(detalle, 5);
    // The joint slot's own boxes hold only the declarant's rows.
    EXPECT_EQ(c(1, 0), Moneda(1000));
    EXPECT_EQ(c(1, 4), Moneda(2000));
    EXPECT_EQ(c(45, 4), Moneda(2));
    EXPECT_EQ(c(1, 5), Moneda(3000));
    EXPECT_EQ(c(45, 5), Moneda(3));
    EXPECT_EQ(c(772, 5), Moneda(1));  // the member's disability from the family list
    EXPECT_EQ(e.MiembrosDeclaracion(3, 0), PersonaFila::miembro(1));
}

// The earner's code in the joint return: 1 the declarant, 2 the spouse, a
// member's digit plus 2, each read after any leading blanks as the row
// review reads it (" D" is the declarant's, in the joint slot's own
// boxes); a holder the row review lets through as nobody (".") is 2, in the
// members' column.
TEST_F(RendimientosTrabajo, CodigoDelPerceptorEnLaConjunta) {
    const struct {
        const char* perceptor;
        int columna;
        int codigo;
    } casos[] = {
        {"D", 0, 1}, {"C", 4, 2}, {"7", 5, 9}, {".", 5, 2}, {" D", 0, 1}, {" C", 4, 2},
    };
    for (const auto& k : casos) {
        nuevo();
        conjunta();
        anadir(0, fila(k.perceptor, {{"Ingresos", 1000.0}}));
        EXPECT_EQ(c(45, k.columna), Moneda(k.codigo)) << "«" << k.perceptor << "»";
    }
}

TEST_F(RendimientosTrabajo, ColumnaDelConyugeNoPisaLaDeclaracionDeUnMiembro) {
    conjunta();
    // A family member's own return takes slot 4.
    individual(3, "1");
    individual(4, "2");
    e.Casillas(1, 4) = 777;
    anadir(0, fila("C", {{"Ingresos", 2000.0}}));
    EXPECT_EQ(detalle, 4);
    EXPECT_EQ(c(1, 4), Moneda(777));
    EXPECT_EQ(c(1, e.SlotDetalleConjunta(4)), Moneda(2000));
}

TEST_F(RendimientosTrabajo, IncrementoPorTrabajadorDiscapacitado) {
    e.Contexto.DiscapacidadDeclarante = 45;
    const double netos[] = {2000, 1000, 1000};
    const double esperado[] = {2000, 3000, 3500};
    for (int i = 0; i < 3; ++i) {
        anadir(0, fila("D", {{"Ingresos", netos[i]}, {"ClasesPasivas", QStringLiteral("0-Sí aplica")}}));
        EXPECT_EQ(c(166), Moneda(esperado[i])) << i;
    }
    EXPECT_EQ(c(2817), Moneda(4000));
    EXPECT_EQ(c(772), Moneda(1));
    // The first row fixed the other expenses: its cap (2000) plus 2000.
    EXPECT_EQ(e.GastosTrabajoMiembro(1, 0), Moneda(4000));
}

TEST_F(RendimientosTrabajo, MovilidadGeograficaEnLaPrimeraFila) {
    anadir(0, fila("D", {{"Ingresos", 1000.0}, {"MovilidadGeografica", QStringLiteral("Sí")}}));
    anadir(0, fila("D", {{"Ingresos", 1000.0}}));
    EXPECT_EQ(e.GastosTrabajoMiembro(1, 0), Moneda(4000));
    EXPECT_EQ(e.MovilidadGeograficaMiembro(1, 0), -1);
}

TEST_F(RendimientosTrabajo, MasDeCincoRendimientos) {
    for (int i = 1; i <= 7; ++i) anadir(0, fila("D", {{"Ingresos", 100.0}, {"Contador", i * 10}}));
    EXPECT_EQ(c(2119), Moneda(10));
    EXPECT_EQ(c(2123), Moneda(50));
    EXPECT_EQ(c(2791), Moneda(60));
    EXPECT_EQ(c(2792), Moneda(70));
    // Once, naming the holder; the worker alone reads no screen row, so the
    // declarant goes by the role.
    EXPECT_EQ(e.AvisoCalculo, QStringLiteral("La AEAT no permite tener más de 5 rendimientos de trabajo diferentes por "
                                             "contribuyente: en la pantalla «Rendimientos del Trabajo» hay más del "
                                             "declarante. Deberá agruparlos."));
    EXPECT_EQ(c(1), Moneda(700));  // every row is still added
}

TEST_F(RendimientosTrabajo, IngresosNegativos) {
    anadir(0, fila("D", {{"Ingresos", -500.0}, {"Reduccion", 100.0}, {"Contador", 3}}));
    EXPECT_EQ(c(3340), Moneda(500));
    EXPECT_EQ(c(515), Moneda(0));
    EXPECT_EQ(c(2119), Moneda(0));
}
