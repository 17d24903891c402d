// The sub-screen shell over a parent screen's model: what is copied in and
// back, the parent's total and unsaved mark, and the rules of the family
// sub-screens, each case from the rules' own wording.
#include "screens/SubPantalla.h"

#include "base/Moneda.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "datamodel/Esquema.h"
#include "datamodel/FilaEnPantalla.h"
#include "datamodel/ValoresAdmitidos.h"
#include "db/BaseDatos.h"
#include "records/CamposCatalogo.h"
#include "screens/CotizacionesMat.h"
#include "screens/PantallaCategoria.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "screens/ModeloPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

using namespace vex;
using vex::prueba::lineasValidacion;
using vex::prueba::teclear;

namespace {

const QString kDirectas = QStringLiteral("\"Actividades Directas\"");

// The fields the sub-screen gives the focus.
// The parent as the catalogue defines it, without rows.
struct Padre {
    explicit Padre(const char* pantalla) : modelo(pantalla) {
        DefinirCamposDesdeCatalogo(modelo, *pantallaCatalogo(pantalla));
    }
    ModeloPantalla modelo;
};

class SubPantallas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
};

}  // namespace

// Part of the direct-estimation screen's other income: 100 financial income
// and 200 other income make its total 300; staff expenses 10 and other
// expenses 5 make theirs.
TEST_F(SubPantallas, DetalleDeDirectaSeCopiaYRehaceElTotalDelPadre) {
    bd.ejecutar("INSERT INTO " + kDirectas +
                    " (Codigo, Calcular, DescripcionActividad, IngresosFinancieros, OtrosIngresos, Indemnizaciones, IVASoportado) "
                    "VALUES ('ABC', 'Sí', 'TIENDA', ?, ?, ?, ?)",
                {QVariant::fromValue(Moneda(100)), QVariant::fromValue(Moneda(200)), QVariant::fromValue(Moneda(10)),
                 QVariant::fromValue(Moneda(5))});
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 4, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& p = s.modelo();
    EXPECT_EQ(p.texto(11), "300,00");
    EXPECT_EQ(p.texto(46), "10,00");
    EXPECT_EQ(p.texto(45), "5,00");
    ASSERT_FALSE(p.sinGrabar());

    const auto abrir = [&](const char* nombre) {
        auto d = DefinicionSubpantalla(nombre);
        EXPECT_TRUE(d.has_value());
        auto sub = std::make_unique<SesionSubPantalla>(*d, p);
        sub->activar();
        return sub;
    };
    {
        // Cancelled (the window closed without "&Aceptar"): the parent is as it was.
        auto sub = abrir("MasDatosAD_OtrosIngresos");
        EXPECT_EQ(sub->modelo().texto(0), p.texto(47));
        EXPECT_EQ(sub->modelo().texto(5), p.texto(56));
        teclear(sub->modelo(), 5, "999");
    }
    EXPECT_EQ(p.texto(56), "200,00");
    EXPECT_EQ(p.texto(11), "300,00");
    EXPECT_FALSE(p.sinGrabar());

    // Accepted without a change: the total is worked out again and the row marked.
    p.ponerTexto(11, "1,00");
    ASSERT_TRUE(abrir("MasDatosAD_OtrosIngresos")->aceptar());
    EXPECT_EQ(p.texto(11), "300,00");
    EXPECT_TRUE(p.sinGrabar());

    // 500 more other income, and the financial income emptied: "0,00" goes back.
    {
        auto sub = abrir("MasDatosAD_OtrosIngresos");
        teclear(sub->modelo(), 5, "700");
        sub->modelo().entrarCampo(0);
        sub->modelo().ponerTexto(0, "");
        ASSERT_TRUE(sub->aceptar());
    }
    EXPECT_EQ(p.texto(47), "0,00");
    EXPECT_EQ(p.texto(56), "700,00");
    EXPECT_EQ(p.texto(11), "700,00");

    // The parent's save stores the hidden detail with the row.
    ASSERT_TRUE(s.ciclo().regGrabar()) << (msg.mostrados.empty() ? QString() : msg.mostrados.back().texto).toStdString();
    auto t = db::abrirDynaset(bd, "SELECT * FROM " + kDirectas + " WHERE Codigo = 'ABC'");
    EXPECT_TRUE(t.moneda("IngresosFinancieros").esCero());
    EXPECT_EQ(t.moneda("OtrosIngresos"), Moneda(700));
}

// The rules of the family sub-screens, one case a line: what is typed, and
// the line (or none) of the "Validaciones" box with the field it focuses.
TEST_F(SubPantallas, ReglasDeLasSubpantallasDeFamilia) {
    using Textos = std::vector<std::pair<int, const char*>>;
    struct Caso {
        const char* subpantalla;
        const char* etiqueta;
        Textos textos;
        const char* linea;  // "" passes
        int foco;
    } casos[] = {
        // Rule 4 of the disability data: at most 1.200 euros.
        {"MasDatosGradoMin", "", {{6, "1.200,00"}}, "", -1},
        {"MasDatosGradoMin", "", {{6, "1.200,01"}}, "=> El importe de la deducción no puede superar 1.200 euros.", 6},
        {"MasDatosGradoMin", "", {{0, "01-06-2024"}, {1, "01-01-2024"}},
         "=> La fecha inicio de discapacidad a de ser inferior a la fecha fin.", 0},
        // The spouse's: rule 9 (a first month without last), rule 6 (the last before the first).
        {"MasDatosGradoMinConyuge", "Otros", {{0, "01-01-2024"}, {2, "3"}, {3, "0"}},
         "=> Si ha informado el primer mes de vigencia también debe informar el último mes", 3},
        {"MasDatosGradoMinConyuge", "Otros", {{0, "01-01-2024"}, {2, "5"}, {3, "3"}},
         "=> El último mes de vigencia del matrimonio no puede ser anterior al primero.", 2},
        {"MasDatosGradoMinConyuge", "Otros", {{2, "3"}, {3, "5"}},
         "=> Se ha de informar una fecha inicio de discapacidad.", 0},
        // Rule 11: a deduction not applied is accepted as it stands ...
        {"MasDatosGradoMinConyuge", "Otros", {{2, "5"}, {3, "3"}, {6, "No"}}, "", -1},
        // ... except a date that is none, which the row could not store.
        {"MasDatosGradoMinConyuge", "Otros", {{0, "31-02-2024"}, {2, "5"}, {3, "3"}, {6, "No"}},
         "=> El campo 'Fecha inicio de discapacidad' es una fecha incorrecta.", 0},
        // The large family: a title of 2023 counts, one of 2022 does not.
        {"MasDatosFamiliaNum", "", {{0, "28/1/2023"}, {1, "01-01-2023"}, {3, "2"}}, "", -1},
        {"MasDatosFamiliaNum", "", {{0, "28/1/2022"}, {1, "01-01-2022"}, {3, "2"}},
         "=> El año de la Fecha de inicio debe ser 2024", 1},
        {"MasDatosFamiliaNum", "", {{0, "28/1/2023"}, {2, "31-12-2025"}, {3, "2"}},
         "=> El año de la Fecha de caducidad debe ser 2024", 2},
        {"MasDatosFamiliaNum", "", {{0, "28/1/2023"}},
         "=> Se ha de informar el Número de ascendientes (generalmente son 2) ", 3},
        {"MasDatosFamiliaNum", "", {{3, "2"}}, "=> Se ha de informar el Número de Familia Numerosa.", 0},
        // The regional nursery: a NIF asks for an amount and an amount for a NIF.
        {"MasDatosUF_Guarderias", "", {{0, "12345678Z"}, {1, "0,00"}}, "=> Se ha de informar el Importe del gasto.", 1},
        {"MasDatosUF_Guarderias", "", {{1, "300,00"}}, "=> Se ha de informar el NIF.", 0},
        {"MasDatosUF_Guarderias", "", {}, "", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.subpantalla) + " " + std::to_string(c.textos.size()) + " " + c.linea);
        Padre padre(QString(c.subpantalla) == "MasDatosFamiliaNum" ? "EntradaDatos" : "MiembrosUF");
        padre.modelo.ponerTexto(4, "Hijo/a");
        SesionSubPantalla sub(*DefinicionSubpantalla(c.subpantalla, c.etiqueta), padre.modelo);
        sub.activar();
        for (const auto& [i, t] : c.textos) teclear(sub.modelo(), i, QString::fromUtf8(t));
        prueba::FocosPedidos focos;
        sub.modelo().agregarObservador(&focos);
        msg.mostrados.clear();
        const bool acepta = *c.linea == '\0';
        EXPECT_EQ(sub.aceptar(), acepta);
        EXPECT_EQ(lineasValidacion(msg), acepta ? QString() : QString::fromUtf8(c.linea) + "\n");
        EXPECT_EQ(padre.modelo.sinGrabar(), acepta);
        if (!acepta) {
            EXPECT_EQ(focos.pedidos, std::vector<int>{c.foco});
        }
        sub.modelo().quitarObservador(&focos);
    }
}

// A sub-screen accepted with its fields as they were copied in gives them
// back as they are, without its rules, which are for what is typed: the
// spouse's disability of a taxpayer who has none (rule 1 asks for a start
// date), a large family's data still empty (rule 1 asks for its number),
// a nursery's NIF without amount and a disability whose start comes after
// its end, as another program may have written them; so does a field the
// focus only passed through (its amount in edit form, 1.300,00 beyond the
// 1.200 of rule 4), or one typed and typed back. What is typed is checked
// by the rules, as they word it.
TEST_F(SubPantallas, IntactaSeAceptaSinSusReglas) {
    using Textos = std::vector<std::pair<int, const char*>>;
    const struct Caso {
        const char* subpantalla;
        const char* etiqueta;
        const char* padre;
        Textos delPadre;   // the parent's fields as the row brought them
        int foco;          // a field the focus enters and leaves; -1 none
        Textos tecleados;
        const char* linea;  // "" accepted
    } casos[] = {
        {"MasDatosGradoMinConyuge", "Declarante", "EntradaDatos", {}, -1, {}, ""},
        {"MasDatosGradoMinConyuge", "Declarante", "EntradaDatos", {}, 5, {}, ""},
        {"MasDatosGradoMinConyuge", "Declarante", "EntradaDatos", {}, -1, {{5, "5"}},
         "=> Se ha de informar una fecha inicio de discapacidad."},
        {"MasDatosGradoMinConyuge", "Otros", "MiembrosUF", {}, -1, {{5, "5"}, {5, ""}}, ""},
        {"MasDatosFamiliaNum", "", "EntradaDatos", {}, -1, {}, ""},
        {"MasDatosUF_Guarderias", "", "MiembrosUF", {{83, "12345678Z"}, {43, "0,00"}}, -1, {}, ""},
        {"MasDatosUF_Guarderias", "", "MiembrosUF", {{83, "12345678Z"}, {43, "0,00"}}, -1, {{1, "300"}, {1, "0"}},
         ""},
        {"MasDatosUF_Guarderias", "", "MiembrosUF", {{83, "12345678Z"}, {43, "0,00"}}, -1, {{1, "0,00"}, {0, "11111111H"}},
         "=> Se ha de informar el Importe del gasto."},
        {"MasDatosGradoMin", "", "MiembrosUF", {{65, "01-06-2024"}, {66, "01-01-2024"}, {71, "1.300,00"}}, 6, {}, ""},
        {"MasDatosGradoMin", "", "MiembrosUF", {{65, "01-06-2024"}, {66, "01-01-2024"}, {71, "1.300,00"}}, -1,
         {{6, "1000"}}, "=> La fecha inicio de discapacidad a de ser inferior a la fecha fin."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.subpantalla) + " " + std::to_string(c.foco) + " " +
                     std::to_string(c.tecleados.size()));
        Padre padre(c.padre);
        for (const auto& [i, t] : c.delPadre) padre.modelo.ponerTexto(i, QString::fromUtf8(t));
        const std::map<int, QString> antes = padre.modelo.textos();
        SesionSubPantalla sub(*DefinicionSubpantalla(c.subpantalla, c.etiqueta), padre.modelo);
        sub.activar();
        if (c.foco >= 0) {
            sub.modelo().entrarCampo(c.foco);
            sub.modelo().salirCampo(c.foco);
            sub.modelo().entrarCampo(c.foco);  // «Aceptar» pressed with the focus in it
        }
        for (const auto& [i, t] : c.tecleados) teclear(sub.modelo(), i, QString::fromUtf8(t));
        msg.mostrados.clear();
        const bool acepta = *c.linea == '\0';
        EXPECT_EQ(sub.aceptar(), acepta);
        EXPECT_EQ(lineasValidacion(msg), acepta ? QString() : QString::fromUtf8(c.linea) + "\n");
        if (!acepta) continue;
        // Back as it was, in the display form each field shows.
        for (const auto& [i, t] : c.delPadre) EXPECT_EQ(padre.modelo.texto(i), QString::fromUtf8(t)) << i;
        if (c.delPadre.empty() && c.foco < 0 && c.tecleados.empty()) {
            EXPECT_EQ(padre.modelo.textos(), antes);
        }
    }
}

// A sub-screen's amount takes a minus as the parent's field it goes back
// into does: one the parent keeps from 0 up refuses it, typed into it
// emptied, naming the field as the sub-screen shows it, its text as it
// was; the others begin a negative amount. «Otros ingresos» of an activity
// is filed from 0 up (E1II8); of the spouse's disability, the parent's
// «Importe anticipado» is marked so here, its «Importe deducción» not.
TEST_F(SubPantallas, UnMenosComoLoAdmiteElCampoDelPadre) {
    const QString rehusado = QStringLiteral("«%1» no admite un importe negativo: escriba 0 o un importe positivo.");
    Padre directa("Directa");
    SesionSubPantalla otros(*DefinicionSubpantalla("MasDatosAD_OtrosIngresos"), directa.modelo);
    Padre miembro("MiembrosUF");
    miembro.modelo.ponerSinNegativos(72, true);
    miembro.modelo.ponerSinNegativos(71, false);
    SesionSubPantalla conyuge(*DefinicionSubpantalla("MasDatosGradoMinConyuge", "Otros"), miembro.modelo);
    const struct Caso {
        SesionSubPantalla* sub;
        int campo;
        const char* rehusadoEn;  // nullptr: taken
    } casos[] = {{&otros, 5, "Otros ingresos"}, {&conyuge, 5, "Importe anticipado"}, {&conyuge, 4, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        c.sub->activar();
        ModeloPantalla& m = c.sub->modelo();
        m.entrarCampo(c.campo);
        Tecleo t{QString(), 0};
        msg.mostrados.clear();
        EXPECT_EQ(m.teclear(c.campo, t, '-'), 0);
        EXPECT_EQ(m.admiteNegativo(c.campo), c.rehusadoEn == nullptr);
        if (c.rehusadoEn) {
            EXPECT_EQ(t.texto, "");
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].texto, rehusado.arg(QString::fromUtf8(c.rehusadoEn)));
        } else {
            EXPECT_EQ(t.texto, "-");
            EXPECT_TRUE(msg.mostrados.empty());
        }
    }
}

// The disability data of a child: only one person can have ceded it, and
// the forced amounts, left empty, go back as 0; of a parent: three NIFs, no
// forced amounts.
TEST_F(SubPantallas, DiscapacidadDeHijoYDeAscendiente) {
    Padre hijo("MiembrosUF");
    hijo.modelo.ponerTexto(4, "Hijo/a");
    hijo.modelo.ponerTexto(68, "11111111H");
    SesionSubPantalla sub(*DefinicionSubpantalla("MasDatosGradoMin"), hijo.modelo);
    sub.activar();
    for (int i : {3, 4}) {
        EXPECT_FALSE(sub.modelo().campo(i)->habilitado) << i;
        EXPECT_TRUE(sub.modelo().texto(i).isEmpty()) << i;
    }
    EXPECT_TRUE(sub.modelo().campo(8)->habilitado);
    ASSERT_TRUE(sub.aceptar());
    EXPECT_EQ(hijo.modelo.texto(73), "0");
    EXPECT_EQ(hijo.modelo.texto(74), "0");
    EXPECT_TRUE(hijo.modelo.texto(68).isEmpty());

    Padre padre("MiembrosUF");
    padre.modelo.ponerTexto(4, "Padre");
    SesionSubPantalla otro(*DefinicionSubpantalla("MasDatosGradoMin"), padre.modelo);
    otro.activar();
    EXPECT_TRUE(otro.modelo().campo(3)->habilitado);
    EXPECT_FALSE(otro.modelo().campo(8)->habilitado);
    EXPECT_FALSE(otro.modelo().campo(9)->habilitado);
}

// The spouse's disability opened from the taxpayer screen goes to and from
// that screen's fields 86 to 92 and 96; from the family unit to the spouse's row.
TEST_F(SubPantallas, DiscapacidadDelConyugeSegunQuienLaAbre) {
    struct Caso { const char* etiqueta; const char* padre; int inicio, meses, aplica, otro; } casos[] = {
        {"Declarante", "EntradaDatos", 91, 87, 86, 96},
        {"Otros", "MiembrosUF", 65, 76, 78, 81},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        Padre padre(c.padre);
        padre.modelo.ponerTexto(c.inicio, "01-02-2024");
        SesionSubPantalla sub(*DefinicionSubpantalla("MasDatosGradoMinConyuge", c.etiqueta), padre.modelo);
        sub.activar();
        EXPECT_EQ(sub.modelo().texto(0), "01-02-2024");
        teclear(sub.modelo(), 2, "3");
        teclear(sub.modelo(), 3, "9");
        teclear(sub.modelo(), 6, "Sí");
        teclear(sub.modelo(), 7, "No");
        ASSERT_TRUE(sub.aceptar());
        EXPECT_EQ(padre.modelo.texto(c.meses), "3");
        EXPECT_EQ(padre.modelo.texto(c.meses + 1), "9");
        EXPECT_EQ(padre.modelo.texto(c.aplica), "Sí");
        EXPECT_EQ(padre.modelo.texto(c.otro), "No");
        EXPECT_TRUE(padre.modelo.sinGrabar());
    }
}

// Enter in a NIF field of the sub-screens that check them appends the control letter.
TEST_F(SubPantallas, IntroPoneLaLetraDelNif) {
    Padre padre("EntradaDatos");
    SesionSubPantalla sub(*DefinicionSubpantalla("MasDatosFamiliaNum"), padre.modelo);
    sub.activar();
    sub.modelo().ponerTexto(4, "12345678");
    sub.intro(4);
    EXPECT_EQ(sub.modelo().texto(4), "12345678Z");  // 12345678 mod 23 = 14: "Z"
    sub.modelo().ponerTexto(0, "12345678");
    sub.intro(0);  // the title's number is no NIF
    EXPECT_EQ(sub.modelo().texto(0), "12345678");
}

// Every hidden value a screen keeps out of its layout is edited by one of
// its sub-screens, and every sub-screen lays out each of its fields once.
TEST(SubPantallasDatos, CadaValorOcultoTieneSuSubpantalla) {
    for (const QString pantalla : {"Directa", "MiembrosUF", "EntradaDatos"}) {
        SCOPED_TRACE(pantalla.toStdString());
        std::set<int> editados;
        for (const auto& [nombre, etiqueta] : SubpantallasDe(pantalla)) {
            const auto d = DefinicionSubpantalla(nombre, etiqueta);
            ASSERT_TRUE(d.has_value()) << nombre.toStdString();
            std::multiset<int> dispuestos;
            for (const GrupoDispuesto& g : d->disposicion.grupos)
                for (int i : g.indices()) dispuestos.insert(i);
            for (const CampoSubPantalla& c : d->campos) {
                EXPECT_EQ(dispuestos.count(c.indice), 1u) << nombre.toStdString() << " " << c.indice;
                if (c.padre >= 0) editados.insert(c.padre);
            }
        }
        if (pantalla == "MiembrosUF")
            for (int i : CamposEscritosCotizacionesMat()) editados.insert(i);
        const DisposicionPantalla* d = disposicionPantalla(pantalla);
        ASSERT_FALSE(d->deSubpantallas.empty());
        for (int i : d->deSubpantallas) EXPECT_TRUE(editados.count(i)) << "campo " << i;
    }
}

// An amount a screen refuses below 0 that is typed in one of its
// sub-screens (the pension excesses of «Más importes a compensar», the other
// income and expenses of an activity, a property's amortisation, a gain's
// aid and dwelling, the taxpayer's large-family and disabled spouse's
// deductions, a member's disability deduction), whether the screen keeps its
// field hidden or outside the window, is named in the messages of the save,
// of the calculation and of the fiscal-data import as that sub-screen shows
// it: its caption, its group where the sub-screen has more than one (as
// «Otros importes a compensar»), the sub-screen's caption. A member who is
// the spouse types her disability deduction in the spouse's own sub-screen,
// and her row names it there.
TEST_F(SubPantallas, UnImporteNoNegativoDeUnaSubpantallaSeNombraComoEllaLoMuestra) {
    int campos = 0;
    for (const PantallaCatalogo& p : catalogo()) {
        const DisposicionPantalla* d = disposicionPantalla(p.nombre);
        if (!d) continue;
        for (const EntradaCatalogo& e : p.entradas) {
            const bool oculto = std::count(d->deSubpantallas.begin(), d->deSubpantallas.end(), e.indice) > 0;
            const std::optional<CampoDeSubpantalla> sub = CampoEnSubpantallas(p.nombre, e.indice);
            if (!(oculto || (e.fuera && sub)) || !ImportesNoNegativos(p.tabla).contains(e.columna)) continue;
            SCOPED_TRACE((p.nombre + "." + e.columna).toStdString());
            ++campos;
            ASSERT_TRUE(sub.has_value()) << "no sub-screen shows it";
            const QString nombre = CampoEnSubpantalla(p.nombre, e.indice);
            EXPECT_TRUE(nombre.startsWith(QStringLiteral("«%1» ").arg(sub->titulo))) << nombre.toStdString();
            EXPECT_TRUE(nombre.endsWith(QStringLiteral(" de la pantalla «%1»").arg(sub->ventana))) << nombre.toStdString();
        }
    }
    // 16 of «Actividades en Estimación Directa», 8 of «Importes a Compensar de
    // Ejercicios Anteriores», 12 of a property's amortisation, 7 of a gain's
    // aid and dwelling, 9 of the taxpayer's sub-screens and the 2 of a
    // member's disability.
    EXPECT_EQ(campos, 54);
    EXPECT_EQ(CampoEnSubpantalla(QStringLiteral("Pendientes"), 5).toStdString(),
              "«Planes pensión minusválido» del grupo «Otros importes a compensar» de la pantalla «Datos adicionales "
              "de importes a compensar»");
    EXPECT_EQ(CampoEnSubpantalla(QStringLiteral("Directa"), 47).toStdString(),
              "«Ingresos financieros» de la pantalla «Otros ingresos»");

    // The spouse's row of the family unit: her sub-screen's captions.
    const auto conyuge = DefinicionSubpantalla("MasDatosGradoMinConyuge", "Otros");
    ASSERT_TRUE(conyuge.has_value());
    const auto leida = [](const char* parentesco) {
        const QString p = QString::fromUtf8(parentesco);
        return LectorFilaGuardada{[p](const QString& c) { return c == u"Parentesco" ? p : QString(); },
                                  [](const QString&) { return QDate(); }};
    };
    const struct {
        const char* columna;
        int indice;  // of the family-unit screen
    } importes[] = {{"ImporteDeduccion", 71}, {"ImporteAnticipado", 72}};
    for (const auto& [columna, indice] : importes) {
        SCOPED_TRACE(columna);
        const QString tabla = QStringLiteral("MiembrosUF"), col = QString::fromLatin1(columna);
        const CampoSubPantalla* c = nullptr;
        for (const CampoSubPantalla& k : conyuge->campos)
            if (k.padre == indice) c = &k;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(CampoEnGrupoDePantalla(tabla, col, leida("Cónyuge")),
                  QStringLiteral("«%1» del grupo «Deducción por cónyuge no separado legalmente con discapacidad» de la "
                                 "pantalla «%2» de «Miembros de la Unidad Familiar»")
                      .arg(c->titulo, conyuge->titulo));
        EXPECT_EQ(CampoEnGrupoDePantalla(tabla, col, leida("Hijo/a")),
                  QStringLiteral("«%1» del grupo «Deducción por descendientes / ascendientes con discapacidad a cargo» "
                                 "de la pantalla «Datos adicionales para el grado de minusvalía de los Hijos / "
                                 "Ascendientes» de «Miembros de la Unidad Familiar»")
                      .arg(c->titulo));
    }
}

// Every field a screen keeps hidden for a sub-screen, or outside its window
// for one (the spouse's disability dates of the taxpayer screen, a member's
// ceding NIFs), is named, in the messages of the data model (the save's, the
// calculation's stops and warnings), as the sub-screen that edits it shows
// it: its caption there and that window's caption, the data model's names
// being the screens' own, never the column's. Only the month grids of a
// member's child care (27 fields), typed in a grid of their own, have none.
TEST_F(SubPantallas, CadaCampoDeUnaSubpantallaSeNombraComoEllaLoMuestra) {
    int nombrados = 0, sinSubpantalla = 0;
    for (const PantallaCatalogo& p : catalogo()) {
        const DisposicionPantalla* d = disposicionPantalla(p.nombre);
        if (!d) continue;
        std::vector<int> deSubpantallas = d->deSubpantallas;
        for (const EntradaCatalogo& e : p.entradas)
            if (e.fuera && CampoEnSubpantallas(p.nombre, e.indice)) deSubpantallas.push_back(e.indice);
        for (int i : deSubpantallas) {
            SCOPED_TRACE((p.nombre + " " + QString::number(i)).toStdString());
            const std::optional<CampoDeSubpantalla> sub = CampoEnSubpantallas(p.nombre, i);
            const QString nombre = CampoEnSubpantalla(p.nombre, i);
            if (!sub) {
                ++sinSubpantalla;
                EXPECT_EQ(nombre, QString());
                continue;
            }
            ++nombrados;
            EXPECT_TRUE(nombre.startsWith(QStringLiteral("«%1» ").arg(sub->titulo))) << nombre.toStdString();
            EXPECT_TRUE(nombre.endsWith(QStringLiteral(" de la pantalla «%1»").arg(sub->ventana))) << nombre.toStdString();
            // Its caption is the sub-screen's, whatever the catalogue kept
            // for the hidden field (PlanPensionParientes: "Planes pensión
            // promotor").
            for (const EntradaCatalogo& e : p.entradas) {
                if (e.indice != i || e.columna.isEmpty()) continue;
                EXPECT_EQ(TituloColumna(p.tabla, e.columna).toStdString(), sub->titulo.trimmed().toStdString());
            }
        }
    }
    // 216 hidden; 13 of the taxpayer screen and 12 of the family screen
    // outside the window.
    EXPECT_EQ(nombrados, 241);
    EXPECT_EQ(sinSubpantalla, 27);
}

// The family sub-screens name each field they edit as they lay it out, its
// group among them (the group's caption without its closing colon): a
// member's row by the sub-screen its kinship opens (the spouse's own, the
// dependants' for any other), the taxpayer's by the large-family and
// disabled-spouse windows.
TEST_F(SubPantallas, LosCamposDeLasSubpantallasDeFamiliaSeNombranPorSuGrupo) {
    const auto leida = [](const QString& parentesco) {
        return LectorFilaGuardada{[parentesco](const QString& c) { return c == u"Parentesco" ? parentesco : QString(); },
                                  [](const QString&) { return QDate(); }};
    };
    const struct {
        const char* pantalla;
        const char* subpantalla;
        const char* etiqueta;
        const char* parentesco;  // of the row that opens it
    } casos[] = {{"EntradaDatos", "MasDatosFamiliaNum", "", ""},
                 {"EntradaDatos", "MasDatosGradoMinConyuge", "Declarante", ""},
                 {"MiembrosUF", "MasDatosGradoMin", "", "Hijo/a"},
                 {"MiembrosUF", "MasDatosGradoMinConyuge", "Otros", "Cónyuge"}};
    int campos = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.subpantalla);
        const PantallaCatalogo* p = nullptr;
        for (const PantallaCatalogo& q : catalogo())
            if (q.nombre == QLatin1String(caso.pantalla)) p = &q;
        ASSERT_NE(p, nullptr);
        const auto d = DefinicionSubpantalla(QString::fromLatin1(caso.subpantalla), QString::fromLatin1(caso.etiqueta));
        ASSERT_TRUE(d.has_value());
        for (const GrupoDispuesto& g : d->disposicion.grupos) {
            QString grupo = g.titulo.trimmed();
            while (grupo.endsWith(u':')) grupo = grupo.chopped(1).trimmed();
            for (const CampoDispuesto& cd : g.campos) {
                const CampoSubPantalla* c = d->campo(cd.indice);
                ASSERT_NE(c, nullptr);
                for (const EntradaCatalogo& e : p->entradas) {
                    if (e.indice != c->padre || e.columna.isEmpty()) continue;
                    SCOPED_TRACE(e.columna.toStdString());
                    ++campos;
                    EXPECT_EQ(CampoEnGrupoDePantalla(p->tabla, e.columna, leida(QString::fromUtf8(caso.parentesco)))
                                  .toStdString(),
                              QStringLiteral("«%1» del grupo «%2» de la pantalla «%3» de «%4»")
                                  .arg(c->titulo, grupo, d->titulo, p->titulo.trimmed())
                                  .toStdString());
                }
            }
        }
    }
    // 16 of the large-family window, 8 of the spouse's from the taxpayer
    // screen, 10 of the dependants' and 8 of the spouse's from hers.
    EXPECT_EQ(campos, 42);
}

// Every NIF field of the catalogue that a person types is named by a caption
// when it refuses a NIF: the caption the screen's layout gives it, or, for
// a value the screen keeps out of sight, the caption of the sub-screen field
// that edits it ("NIF 1" of the large-family data, "NIF de la mejora 1" of a
// property's improvements), never its column; a sub-screen's model names its
// field so. 22222222 lacks its letter J.
TEST_F(SubPantallas, CadaNifTecleadoSeNombraPorSuTitulo) {
    int campos = 0;
    for (const PantallaCatalogo& p : catalogo()) {
        Padre padre(p.nombre.toUtf8().constData());
        for (const EntradaCatalogo& e : p.entradas) {
            if (!EsCampoNif(e.formato, e.columna)) continue;
            SCOPED_TRACE((p.nombre + "." + e.columna).toStdString());
            ++campos;
            const QString titulo = TituloCampo(p.nombre, e.indice);
            if (!titulo.isEmpty()) {
                EXPECT_EQ(padre.modelo.tituloCampo(e.indice), titulo);
                continue;
            }
            const std::optional<CampoDeSubpantalla> sub = CampoEnSubpantallas(p.nombre, e.indice);
            ASSERT_TRUE(sub.has_value()) << "neither the screen nor a sub-screen shows it";
            EXPECT_FALSE(sub->titulo.trimmed().isEmpty());
            EXPECT_NE(sub->titulo, e.columna);
        }
    }
    EXPECT_EQ(campos, 61);  // the catalogue's NIF fields (tests/records/ModeloPantalla_test.cpp)

    Padre contribuyente("EntradaDatos");
    SesionSubPantalla s(*DefinicionSubpantalla("MasDatosFamiliaNum"), contribuyente.modelo);
    ModeloPantalla& m = s.modelo();
    ASSERT_TRUE(m.entrarCampo(4));
    m.ponerTexto(4, "22222222");
    msg.mostrados.clear();
    EXPECT_FALSE(s.aceptar());  // nor does the sub-screen give it back
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto,
              "El campo «NIF 1» no tiene un NIF válido («22222222»): le falta su letra de control, «J».");
    EXPECT_EQ(contribuyente.modelo.texto(74), "");
}
