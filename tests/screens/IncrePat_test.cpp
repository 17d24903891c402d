// The capital-gains screen beyond the shell, through its session over a real
// application database: the buttons and locks of the class, the second
// holder, the one aid of a row, the detail sub-screens with their totals and
// rules, and the report of the calculation of the row.
#include "screens/PantallaCategoria.h"
#include "screens/SubPantalla.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "screens/ModeloPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::abrirSubpantalla;
using vex::prueba::kDigito;
using vex::prueba::kIntro;
using vex::prueba::lineasValidacion;
using vex::prueba::teclear;

namespace {

class IncrePat : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // A gain of class `clase` (stored value) and the screen showing it.
    void abrir(const QString& clase = QStringLiteral("2-Bienes inmuebles"), const QString& extra = {}) {
        bd.ejecutar("INSERT INTO \"Ganancias Patrimoniales\" (Codigo, Descripcion, Clase, Perceptor1, Calcular, "
                    "ActualizaValor, NoReduccion, Exencion50) VALUES ('ABC', 'PISO', ?, 'D-Declarante', 'Sí', 'Sí', "
                    "'No', 'No')",
                    {clase});
        if (!extra.isEmpty()) bd.ejecutar("UPDATE \"Ganancias Patrimoniales\" SET " + extra);
        ASSERT_TRUE(s.abrir(bd, 8, "ABC", [](int i) -> std::optional<QString> {
            switch (i) {
            case 1: return QString("GARCIA");
            case 2: return QString("LOPEZ");
            case 3: return QString("ANA");
            default: return QString();
            }
        }));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    }
    ModeloPantalla& m() { return s.modelo(); }
    int campoImagen(const QString& nombre) const {
        for (const ImagenPantalla& im : s.imagenes())
            if (im.nombre == nombre) return im.campo;
        return -2;
    }
    bool bloqueado(int campo) const {
        const std::vector<int> b = s.camposBloqueados();
        return std::find(b.begin(), b.end(), campo) != b.end();
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    SesionCategoria s;
};

}  // namespace

// Real estate shows the document of 2005, the pending collections and both
// values' detail, whose fields then take no typing; shares only the first
// two; a merger only its own button.
TEST_F(IncrePat, BotonesYBloqueosPorClase) {
    abrir();
    struct Caso { const char* clase; bool sel0, sel1, adq, trans, fusion, bloqueados; } casos[] = {
        {"Bienes inmuebles", true, true, true, true, false, true},
        {"Acciones con cotización Ley 24/98", true, true, false, false, false, false},
        {"Régimen especial de fusiones", false, false, false, false, true, false},
        {"Otros bienes afectos actividades", true, true, true, true, false, true},
        {"", true, true, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        m().ponerTexto(1, QString::fromUtf8(c.clase));
        EXPECT_EQ(campoImagen("ImSel0") >= 0, c.sel0);
        EXPECT_EQ(campoImagen("ImSel1") >= 0, c.sel1);
        EXPECT_EQ(campoImagen("ImSel2") >= 0, c.adq);
        EXPECT_EQ(campoImagen("ImSel3") >= 0, c.trans);
        EXPECT_EQ(campoImagen("ImSel4") >= 0, c.fusion);
        // Class "A" leaves the locks as the class before left them.
        if (!c.fusion) {
            EXPECT_EQ(bloqueado(13), c.bloqueados);
            EXPECT_EQ(bloqueado(14), c.bloqueados);
        }
        EXPECT_TRUE(bloqueado(20));
        EXPECT_TRUE(bloqueado(11));
    }
    // Typing in a locked value opens its detail; Enter moves on.
    m().ponerTexto(1, "Bienes inmuebles");
    const RespuestaTecla r = s.tecla(13, kDigito);
    EXPECT_TRUE(r.consumida);
    EXPECT_EQ(r.peticion.nombre, "MasDatosGP_Adqui");
    EXPECT_FALSE(s.tecla(13, kIntro).consumida);
    EXPECT_EQ(s.tecla(20, kDigito).peticion.nombre, "MasDatosGP_Pendientes");
}

TEST_F(IncrePat, SegundoTitularDeUnaEntidad) {
    abrir();
    m().ponerTexto(3, "Cónyuge");
    m().ponerTexto(4, "100,00");
    m().ponerTexto(28, "Sí");
    EXPECT_FALSE(m().campo(3)->habilitado);
    EXPECT_EQ(m().texto(3), " ");
    m().ponerTexto(28, "No");
    EXPECT_TRUE(m().campo(3)->habilitado);
    EXPECT_EQ(m().texto(3), " ");
}

// Acquisition 100.000 + 8.000 - 5.000 = 103.000,00; transmission 300.000 -
// 10.000; a detail that would make the value negative is refused.
TEST_F(IncrePat, ValoresDeAdquisicionYTransmision) {
    abrir();
    auto adq = abrirSubpantalla(s.tecla(13, kDigito).peticion, m());
    ASSERT_TRUE(adq);
    for (auto [i, t] : {std::pair{0, "100000"}, {1, "8000"}, {2, "200000"}}) adq->modelo().ponerTexto(i, t);
    EXPECT_FALSE(adq->aceptar());
    EXPECT_EQ(lineasValidacion(msg), "=> El cálculo del valor de adquisición ha de ser un importe positivo.\n");
    adq->modelo().ponerTexto(2, "5000");
    ASSERT_TRUE(adq->aceptar());
    EXPECT_EQ(m().texto(13), "103.000,00");
    auto trans = abrirSubpantalla(s.pulsarImagen("ImSel3"), m());
    for (auto [i, t] : {std::pair{0, "300000"}, {1, "10000"}}) trans->modelo().ponerTexto(i, t);
    ASSERT_TRUE(trans->aceptar());
    EXPECT_EQ(m().texto(14), "290.000,00");
    EXPECT_TRUE(m().sinGrabar());
}

// A collection needs a year after 2024; the total is their sum with the rest.
TEST_F(IncrePat, ImportesPendientesDeCobro) {
    abrir();
    struct Caso { const char* ano; const char* lineas; } casos[] = {
        {"", "=> Se ha de informar el año del importe a cobrar 1\n"},
        {"2024", "=> El año 1 informado ha de ser mayor que 2024\n"},
        {"2025", ""},
    };
    for (const Caso& c : casos) {
        auto p = abrirSubpantalla(s.pulsarImagen("ImSel1"), m());
        p->modelo().ponerTexto(0, c.ano);
        p->modelo().ponerTexto(4, "500");
        p->modelo().ponerTexto(8, "25");
        msg.mostrados.clear();
        EXPECT_EQ(p->aceptar(), QString(c.lineas).isEmpty()) << c.ano;
        EXPECT_EQ(lineasValidacion(msg), c.lineas);
    }
    EXPECT_EQ(m().texto(20), "525,00");
}

// One aid a row: with 1.000 in "Subvenciones" another aid field opens
// nothing; its own opens the aid with what it applies.
TEST_F(IncrePat, UnaAyudaPorFila) {
    abrir();
    m().ponerTexto(11, "1.000,00");
    s.focoCampo(48);
    EXPECT_EQ(campoImagen("ImBrw"), 48);
    EXPECT_EQ(s.pulsarImagen("ImBrw").tipo, PeticionPantalla::Tipo::Nada);
    ASSERT_FALSE(msg.mostrados.empty());
    EXPECT_EQ(msg.mostrados.back().texto, "Ya existe una subvención o ayuda. Para informar otra 'Subvención/Ayuda'\n"
                                          "se ha de hacer en un nuevo registro.");
    s.focoCampo(11);
    const PeticionPantalla p = s.pulsarImagen("ImBrw");
    EXPECT_EQ(p.etiqueta, "11");
    auto ayuda = abrirSubpantalla(p, m());
    ASSERT_TRUE(ayuda);
    EXPECT_EQ(ayuda->definicion().disposicion.grupos.at(0).titulo, "Subvenciones por adquisición de vivienda");
    EXPECT_EQ(ayuda->modelo().texto(0), "2024");
    EXPECT_EQ(ayuda->modelo().texto(2), "1.000,00");
    EXPECT_EQ(ayuda->modelo().texto(1), "1.000,00");  // a total of 0 takes what is applied
    EXPECT_EQ(s.tecla(45, kDigito).peticion.tipo, PeticionPantalla::Tipo::Nada);
}

// 2024, total 3.000, applied 1.000: pending 2.000,00; in 2023 the pending
// stays as typed; an aid without amounts passes with no year. The amounts
// are worked out once a total or an applied amount is left: 1.000 typed key
// by key as applied with no total gives a total of 1.000,00 (was 1,00, its
// first key), and the total being typed again keeps what is typed.
TEST_F(IncrePat, ImportesDeLaAyuda) {
    abrir();
    auto ayuda = abrirSubpantalla(PeticionPantalla::subPantalla("MasDatosGP_Subvenciones", 11, "11"), m());
    ModeloPantalla& a = ayuda->modelo();
    const auto dejar = [&](int campo, const char* texto) {
        teclear(a, campo, texto);
        ayuda->salir(campo);
    };
    const auto teclas = [&](int campo, const QString& texto) {
        ASSERT_TRUE(a.entrarCampo(campo));
        for (qsizetype n = 0; n <= texto.size(); ++n) a.cambiarTexto(campo, texto.left(n));
    };
    teclas(2, "1000");
    EXPECT_EQ(a.texto(1), "0,00");
    a.salirCampo(2);
    ayuda->salir(2);
    EXPECT_EQ(a.texto(1), "1.000,00");
    teclas(1, "3000");
    EXPECT_EQ(a.texto(1), "3000");
    a.salirCampo(1);
    ayuda->salir(1);
    EXPECT_EQ(a.texto(3), "2.000,00");
    dejar(1, "3000");
    dejar(2, "1000");
    EXPECT_EQ(a.texto(3), "2.000,00");
    dejar(0, "2023");
    dejar(3, "500");
    dejar(1, "2500");
    EXPECT_EQ(a.texto(3), "500,00");
    a.ponerTexto(0, "2019");
    EXPECT_FALSE(ayuda->aceptar());
    EXPECT_EQ(lineasValidacion(msg), "=> El año de la ayuda tiene que ser 2024, 2023, 2022 ó 2021\n");
    a.ponerTexto(0, "2024");
    a.ponerTexto(2, "3000");
    EXPECT_FALSE(ayuda->aceptar());
    EXPECT_EQ(lineasValidacion(msg), "=> El importe Aplicar no puede de ser mayor que el Total.\n=> La suma del importe Aplicar y el "
                        "Pendiente no puede de ser mayor que el Total.\n");
    for (int i : {2, 1, 3}) a.ponerTexto(i, "0");
    ASSERT_TRUE(ayuda->aceptar());
    EXPECT_EQ(m().texto(63), "0");
    EXPECT_EQ(m().texto(11), "0");
}

// Real estate as the merged element enables its situation and reference;
// an operation date that is no date is refused and painted.
TEST_F(IncrePat, OperacionDeFusion) {
    abrir("A-Régimen especial de fusiones");
    auto f = abrirSubpantalla(s.pulsarImagen("ImSel4"), m());
    ASSERT_TRUE(f);
    ModeloPantalla& w = f->modelo();
    w.ponerTexto(3, "Bienes Inmuebles");
    EXPECT_TRUE(w.campo(6)->habilitado);
    EXPECT_TRUE(w.campo(7)->habilitado);
    EXPECT_FALSE(w.campo(4)->habilitado);
    EXPECT_FALSE(w.campo(8)->habilitado);
    w.ponerTexto(4, "B12345678");
    w.ponerTexto(3, "Acciones o participaciones");
    EXPECT_TRUE(w.campo(4)->habilitado);
    EXPECT_FALSE(w.campo(6)->habilitado);
    w.ponerTexto(12, "31/02/2024");
    EXPECT_FALSE(f->aceptar());
    EXPECT_EQ(lineasValidacion(msg), "=> La fecha de operación no es correcta.\n");
    EXPECT_TRUE(w.campo(12)->error);
}

// "Informe" saves the row and writes its report into the private temporary
// folder, opened with the program of its type; a prize has none.
TEST_F(IncrePat, InformeDelCalculo) {
    abrir("2-Bienes inmuebles",
          "NoReduccion = 'Sí', FechaAdquisicion = '1990-03-15', FechaTransmision = '2024-06-10', "
          "ValorAdquisicion = 600000000, ValorTransmision = 3000000000, ImporteAdqViv = 600000000, "
          "ImporteTransmisionViv = 3000000000, Descripcion = 'PIÑA {A}', "
          "SituacionClave = '1-Inmueble ref.catastral en España excepto P.Vasco o Navarra', "
          "ReferenciaCatastral = '1234567AB1234C0001XY'");
    EXPECT_EQ(s.pulsarImagen("ImCalculo").tipo, PeticionPantalla::Tipo::Nada);
    ASSERT_EQ(msg.abiertos.size(), 1u) << (msg.mostrados.empty() ? "" : msg.mostrados.back().texto.toStdString());
    EXPECT_TRUE(msg.abiertos[0].endsWith("/temp/InfCalGP3.rtf")) << msg.abiertos[0].toStdString();
    QFile f(msg.abiertos[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(texto.contains("   178.275,81"));  // the gain of the year (see InformeGanancia_test)
    EXPECT_TRUE(texto.contains("PI\\'d1A \\{A\\}"));
    EXPECT_TRUE(texto.contains("ABC - GARCIA LOPEZ, ANA"));
    EXPECT_FALSE(texto.contains("[C"));

    teclear(m(), 22, "100");
    msg.abiertos.clear();
    s.pulsarImagen("ImCalculo");
    EXPECT_TRUE(msg.abiertos.isEmpty());
    EXPECT_EQ(msg.mostrados.back().texto, "Para esta ganancia/pérdida patrimonial no se presenta informe del cálculo.");
    EXPECT_FALSE(m().sinGrabar());  // saved first
}
