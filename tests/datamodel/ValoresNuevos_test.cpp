#include "datamodel/Catalogo.h"
#include "datamodel/ListasValores.h"
#include "datamodel/ValoresNuevos.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

// The label a list field shows for a stored value: first k characters of the
// stored values against the first k of the value.
QString etiqueta(const QString& lista, const QString& valor, int k) {
    const QStringList items = lista.split('|');
    for (int i = 1; i < items.size(); i += 2)
        if (items[i].left(k) == valor.left(k)) return items[i - 1];
    return {};
}

const EntradaCatalogo* campoDeColumna(const PantallaCatalogo& p, const QString& columna) {
    for (const EntradaCatalogo& e : p.entradas)
        if (e.columna == columna) return &e;
    return nullptr;
}

}  // namespace

// A member's sex is what the adviser chooses: no group gives it (the family
// screen's new row had «Mujer», 27 columns before).
TEST(ValoresNuevos, GruposYNumeroDeColumnas) {
    struct Caso { const char* pantalla; int columnas; } casos[] = {
        {"MiembrosUF", 26}, {"Trabajo", 7}, {"Inmobiliario", 14}, {"Mobiliario", 9}, {"Modulos", 7},
        {"Directa", 9}, {"Agrarias", 31}, {"OtrosDatos", 9}, {"DedAuto", 33}, {"Reducciones", 2},
        {"IncrePat", 16}, {"TransFis", 6}, {"Pendientes", 6}, {"DedCuota", 20},
        {"EntradaDatos", 0}, {"Cotizaciones", 0}, {"trabajo", 0}, {"", 0},
    };
    for (const Caso& c : casos) {
        const auto v = IniValoresRegNuevo(c.pantalla);
        EXPECT_EQ(int(v.size()), c.columnas) << c.pantalla;
        EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const ValorNuevo& x) { return x.columna == "Sexo"; }))
            << c.pantalla;
        if (!v.empty()) {  // every group takes the row into the calculation
            auto it = std::find_if(v.begin(), v.end(), [](const ValorNuevo& x) { return x.columna == "Calcular"; });
            ASSERT_NE(it, v.end()) << c.pantalla;
            EXPECT_EQ(it->valor.toString(), "Sí") << c.pantalla;
        }
    }
}

// The whole employment group, in order (the worked example of a new
// employment-income row).
TEST(ValoresNuevos, TrabajoEnOrden) {
    const auto v = IniValoresRegNuevo("Trabajo");
    const std::vector<std::pair<QString, QString>> esperado = {
        {"Perceptor", "D"}, {"ClasesPasivas", "1"}, {"DesplazaTrabajo", "No"}, {"MovilidadGeografica", "No"},
        {"ProlongacionLaboral", "No"}, {"DerechosAutor", "No"}, {"Calcular", "Sí"}};
    ASSERT_EQ(v.size(), esperado.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].columna, esperado[i].first);
        EXPECT_EQ(v[i].valor.toString(), esperado[i].second);
    }
}

// Position, column and value of a few defaults of every group.
TEST(ValoresNuevos, ValoresPorPantalla) {
    struct Caso { const char* pantalla; int posicion; const char* columna; const char* valor; } casos[] = {
        {"MiembrosUF", 0, "Parentesco", "Hijo/a"},
        {"MiembrosUF", 10, "HojaRectificacion", "No"},
        {"MiembrosUF", 17, "Nacionalidad", "0-No consta"},
        {"MiembrosUF", 25, "RiesgoDespoblamiento", "No"},
        {"Inmobiliario", 2, "TipoInmueble", "LA-Local / Vivienda arrendada sin reducción"},
        {"Inmobiliario", 3, "Titular", "P"},
        {"Inmobiliario", 9, "SituacionClave", "1-Inmueble ref.catastral en España excepto P.Vasco o Navarra"},
        {"Mobiliario", 4, "ClaseActivoPatrimonio", "E "},
        {"Modulos", 6, "IndicadorDANA", "0"},
        {"Directa", 1, "TipoActividad", "A03"},
        {"Agrarias", 6, "PequeñaEmpresa", "Sí"},
        {"OtrosDatos", 5, "ValorUtilizado", "V -Valor catastral"},
        {"DedAuto", 12, "DesempleadosCanarias", "."},
        {"DedAuto", 31, "MonoparentalMurcia", "No"},
        {"Reducciones", 0, "Perceptor", "D"},
        {"IncrePat", 13, "TipoOperacionFusion", "1-Fusión"},
        {"IncrePat", 15, "SituacionClaveFusion", "1-Inmueble ref.catastral en España excepto P.Vasco o Navarra"},
        {"TransFis", 1, "PeriodoImpositivo", "0"},
        {"Pendientes", 4, "ObligadoDeclarar", "Sí"},
        {"DedCuota", 2, "ClaseDeduccion", "E"},
        // The raised rate for donations repeated to one entity is the
        // adviser's to claim (Manual práctico de Renta 2024, Parte 1, p. 1393).
        {"DedCuota", 11, "DonacionesEjerAnterior", "No"},
        {"DedCuota", 17, "TipoVehiculo", "1-Vehículos eléctricos"},
    };
    for (const Caso& c : casos) {
        const auto v = IniValoresRegNuevo(c.pantalla);
        ASSERT_LT(c.posicion, int(v.size())) << c.pantalla;
        EXPECT_EQ(v[c.posicion].columna, QString::fromUtf8(c.columna)) << c.pantalla << " " << c.posicion;
        EXPECT_EQ(v[c.posicion].valor.typeId(), QMetaType::QString);
        EXPECT_EQ(v[c.posicion].valor.toString(), QString::fromUtf8(c.valor)) << c.pantalla << " " << c.posicion;
    }
}

// The agrarian yield indices are numbers, not texts.
TEST(ValoresNuevos, IndicesAgrariosNumericos) {
    const auto v = IniValoresRegNuevo("Agrarias");
    struct Caso { const char* columna; double valor; } casos[] = {
        {"P1_Indice", 0.13}, {"P5_Indice", 0.2}, {"P6_IndiceArrendadas", 0.26}, {"P13_IndicePropias", 0.42},
        {"P15_Indice", 0.56}, {"P16_Indice", 0.37},
    };
    for (const Caso& c : casos) {
        auto it = std::find_if(v.begin(), v.end(), [&](const ValorNuevo& x) { return x.columna == c.columna; });
        ASSERT_NE(it, v.end()) << c.columna;
        EXPECT_EQ(it->valor.typeId(), QMetaType::Double) << c.columna;
        EXPECT_DOUBLE_EQ(it->valor.toDouble(), c.valor) << c.columna;
    }
    EXPECT_EQ(v.back().columna, "P16_Indice");
}

// A new row of a Catalan taxpayer: only the common and Catalan defaults land.
TEST(ValoresNuevos, SoloColumnasDeLaTabla) {
    QStringList columnas = {"Codigo", "Contador"};
    for (const EntradaCatalogo& e : pantallaCatalogo("DedAuto")->entradas)
        if (e.comunidad == 0 || e.comunidad == 9) columnas << e.columna.toLower();  // case does not matter
    const auto v = IniValoresRegNuevo("DedAuto", columnas);
    QStringList obtenidas;
    for (const ValorNuevo& x : v) obtenidas << x.columna;
    EXPECT_EQ(obtenidas, QStringList({"Perceptor1", "Perceptor2", "ContribuyenteViudoCatalunya",
                                      "MasDeUnPagadorCatalunya", "Calcular"}));
    EXPECT_TRUE(IniValoresRegNuevo("DedAuto", {"Codigo", "Contador"}).empty());
}

// Every regional default that a field edits belongs to the community the
// catalogue gives that field (PartoMultipleAsturias has no field).
TEST(ValoresNuevos, ComunidadDeLasColumnasAutonomicas) {
    const PantallaCatalogo& p = *pantallaCatalogo("DedAuto");
    int sinCampo = 0;
    for (const ValorNuevo& x : IniValoresRegNuevo("DedAuto")) {
        const EntradaCatalogo* e = campoDeColumna(p, x.columna);
        if (!e) {
            ++sinCampo;
            continue;
        }
        EXPECT_EQ(e->comunidad, x.comunidad) << x.columna.toStdString();
    }
    EXPECT_EQ(sinCampo, 1);
}

// A default on a list field of its screen selects an entry of that list (the
// empty entry for "." and "0").
TEST(ValoresNuevos, LosValoresDeListaMuestranUnaEtiqueta) {
    for (const PantallaCatalogo& p : catalogo())
        for (const ValorNuevo& x : IniValoresRegNuevo(p.nombre)) {
            const EntradaCatalogo* e = campoDeColumna(p, x.columna);
            if (!e || !e->formato.startsWith('L')) continue;
            const int k = e->formato.mid(2, 1).toInt();
            EXPECT_FALSE(etiqueta(ListaValores(e->nombreLista), x.valor.toString(), k).isEmpty())
                << p.nombre.toStdString() << "." << x.columna.toStdString();
        }
    // Worked examples of the shown labels.
    EXPECT_EQ(etiqueta(ListaValores("TIPOIN"), "LA-Local / Vivienda arrendada sin reducción", 2),
              "Local / Vivienda arrendada sin reducción");
    EXPECT_EQ(etiqueta(ListaValores("PASIVO"), "1", 1), "No aplica");
    EXPECT_EQ(etiqueta(ListaValores("SEXO"), "M-Mujer", 1), "Mujer");
    EXPECT_EQ(etiqueta(ListaValores("TITULARIN"), "P", 1), "Propietario");
}
