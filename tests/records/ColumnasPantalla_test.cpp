// Columns saved outside the fields, and the keys of the entry screens.
#include "records/ColumnasPantalla.h"
#include "records/Teclado.h"
#include "records/FilasMemoria.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"

#include <gtest/gtest.h>

#include <map>

using namespace vex;
using vex::prueba::Fila;
using vex::prueba::lector;

namespace {
EscritorFila escritor(Fila& f) {
    return [&f](const QString& c, const QVariant& v) { f[c] = v; return true; };
}
QVariant m(double d) { return QVariant::fromValue(Moneda(d)); }
}  // namespace

TEST(ColumnasPantalla, InmobiliarioLetraDelValorYPrimerGastoDeReparacion) {
    // Cases of the real-estate save rules.
    struct Caso { QVariant cat, adq, comp; const char* tipo; const char* letra; } casos[] = {
        {m(100000), m(150000), m(120000), "", "P"},
        {m(100000), m(120000), m(150000), "", "A"},
        {m(100000), m(150000), m(150000), "", "V"},   // a tie keeps the cadastral letter
        {m(200000), m(150000), m(120000), "", "V"},
        {QVariant(), m(150000), m(120000), "", "V"},  // Null is never smaller
        {m(100000), m(150000), m(120000), "SO-Solar o finca en construcción", "C"},
        {m(100000), m(150000), m(120000), "So-otro", "P"},
    };
    for (const auto& c : casos) {
        Fila f{{"ValorCatastral", c.cat}, {"ValorAdquisicion", c.adq}, {"ValorComprobado", c.comp},
               {"TipoInmueble", QString::fromUtf8(c.tipo)}};
        Fila out;
        GrabarColumnasInmobiliario(lector(f), escritor(out));
        EXPECT_EQ(out["ValorUtilizado"].toString(), c.letra) << c.tipo;
        EXPECT_EQ(out.count("GastosReparacionImporte1"), 0u);
    }
    Fila f{{"GastosReparacion", m(800)}, {"GastosReparacionImporte1", m(0)}};
    Fila out;
    GrabarColumnasInmobiliario(lector(f), escritor(out));
    EXPECT_EQ(out["GastosReparacionImporte1"].value<Moneda>(), Moneda(800));
    f["GastosReparacionImporte1"] = m(300);
    out.clear();
    GrabarColumnasInmobiliario(lector(f), escritor(out));
    EXPECT_EQ(out.count("GastosReparacionImporte1"), 0u);
}

TEST(ColumnasPantalla, CasillasComplementariasYAplicaciones) {
    std::array<int, 17> casillas{};
    casillas[0] = 1;
    casillas[16] = 1;
    casillas[5] = 2;  // grey
    Fila out;
    GrabarComplementarias(casillas, escritor(out));
    EXPECT_EQ(out.size(), 17u);
    EXPECT_EQ(out["ComplementariaC107"].toString(), "Sí");
    EXPECT_EQ(out["ComplementariaC112"].toString(), "No");
    EXPECT_EQ(out["ComplementariaC122"].toString(), "No");   // check box 15
    EXPECT_EQ(out["IComplementariaPatrimonio"].toString(), "Sí");
    auto leidas = CasillasComplementarias(lector(out));
    EXPECT_EQ(leidas[0], 1);
    EXPECT_EQ(leidas[5], 0);
    EXPECT_EQ(leidas[16], 1);

    Fila apl;
    GrabarAplicaciones({0, 1, 0, 0, 1}, escritor(apl));
    EXPECT_EQ(apl["Apl2"].toInt(), 1);
    EXPECT_EQ(CasillasAplicaciones(lector(apl)), (std::array<int, 5>{0, 1, 0, 0, 1}));
}

TEST(Teclado, TeclasDeCampoListaYPantalla) {
    using A = AccionTeclaCampo;
    constexpr ListaDelCampo sin = ListaDelCampo::Ninguna, cerrada = ListaDelCampo::Cerrada,
                            abierta = ListaDelCampo::Abierta;
    struct Caso { const char* tag; int tecla; Qt::KeyboardModifiers mod; ListaDelCampo lista; A accion; } casos[] = {
        {"A40  @", Qt::Key_Return, Qt::NoModifier, sin, A::SiguienteCampo},
        {"A40  @", Qt::Key_Enter, Qt::KeypadModifier, sin, A::SiguienteCampo},
        {"A40  @", Qt::Key_Return, Qt::ShiftModifier, sin, A::Ninguna},   // Shift+Enter does nothing
        {"A40  @", Qt::Key_Down, Qt::NoModifier, sin, A::SiguienteCampo},
        {"LA1  x", Qt::Key_Down, Qt::NoModifier, abierta, A::IrALista},
        // A list field's list opens only with a key of its own; Enter and Tab move on.
        {"LA1  x", Qt::Key_Down, Qt::NoModifier, cerrada, A::IrALista},
        {"LA1  x", Qt::Key_Down, Qt::AltModifier, cerrada, A::IrALista},
        {"LA1  x", Qt::Key_F4, Qt::NoModifier, cerrada, A::IrALista},
        {"LA1  x", Qt::Key_Space, Qt::NoModifier, cerrada, A::IrALista},
        {"LA1  x", Qt::Key_Return, Qt::NoModifier, cerrada, A::SiguienteCampo},
        {"LA1  x", Qt::Key_Up, Qt::NoModifier, cerrada, A::CampoAnterior},
        {"LA1  x", Qt::Key_Escape, Qt::NoModifier, cerrada, A::Salir},
        {"A40  @", Qt::Key_Space, Qt::NoModifier, sin, A::Ninguna},       // typed into a text
        {"A40  @", Qt::Key_Up, Qt::NoModifier, sin, A::CampoAnterior},
        {"A40  @", Qt::Key_F4, Qt::NoModifier, sin, A::Ninguna},         // F4 on text does nothing
        {"n04  @", Qt::Key_F4, Qt::NoModifier, sin, A::CalculadoraSinNegativos},
        {"D1102@", Qt::Key_F4, Qt::NoModifier, sin, A::Calculadora},
        {"D1102@", Qt::Key_Escape, Qt::NoModifier, sin, A::Salir},
        {"LA1  x", Qt::Key_Escape, Qt::NoModifier, abierta, A::CerrarLista},  // an open list closes first
        {"D1102@", Qt::Key_Escape, Qt::ControlModifier, sin, A::Ninguna},
        {"D1102@", Qt::Key_F1, Qt::NoModifier, sin, A::Ayuda},
    };
    for (const auto& c : casos) EXPECT_EQ(TeclaCampo(c.tag, c.tecla, c.mod, c.lista), c.accion) << c.tag << " " << c.tecla;

    EXPECT_EQ(TeclaLista(Qt::Key_Return, 2), AccionTeclaLista::Elegir);
    EXPECT_EQ(TeclaLista(Qt::Key_Up, 0), AccionTeclaLista::VolverAlCampo);
    EXPECT_EQ(TeclaLista(Qt::Key_Up, 1), AccionTeclaLista::Ninguna);
    EXPECT_EQ(TeclaLista(Qt::Key_Escape, 1), AccionTeclaLista::CerrarLista);

    using T = Atajo::Tipo;
    struct CasoAtajo { int tecla; Qt::KeyboardModifiers mod; T tipo; int indice; } atajos[] = {
        {Qt::Key_F5, Qt::NoModifier, T::Movimiento, 0}, {Qt::Key_F6, Qt::ShiftModifier, T::Movimiento, 1},
        {Qt::Key_F7, Qt::NoModifier, T::Movimiento, 3}, {Qt::Key_F8, Qt::NoModifier, T::Movimiento, 4},
        {Qt::Key_B, Qt::ControlModifier, T::Movimiento, 2}, {Qt::Key_E, Qt::ControlModifier, T::Operacion, 1},
        {Qt::Key_G, Qt::ControlModifier, T::Operacion, 2}, {Qt::Key_N, Qt::ControlModifier, T::Operacion, 3},
        {Qt::Key_F, Qt::ControlModifier, T::Operacion, 4}, {Qt::Key_K, Qt::ControlModifier, T::Operacion, 5},
        {Qt::Key_A, Qt::ControlModifier, T::Operacion, 7},
        {Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier, T::Ninguno, -1},  // exactly Ctrl
        {Qt::Key_G, Qt::NoModifier, T::Ninguno, -1},
    };
    for (const auto& a : atajos) {
        const Atajo r = TeclasFormulario(a.tecla, a.mod);
        EXPECT_EQ(r.tipo, a.tipo) << a.tecla;
        EXPECT_EQ(r.indice, a.indice) << a.tecla;
    }
}
