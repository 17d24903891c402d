#include "datamodel/Catalogo.h"
#include "datamodel/ListasValores.h"

#include <gtest/gtest.h>

#include <set>

using namespace vex;

namespace {

const EntradaCatalogo* entrada(const QString& pantalla, int indice) {
    const PantallaCatalogo* p = pantallaCatalogo(pantalla);
    if (!p) return nullptr;
    for (const EntradaCatalogo& e : p->entradas)
        if (e.indice == indice) return &e;
    return nullptr;
}

std::set<int> indices(const QString& pantalla) {
    std::set<int> r;
    for (const EntradaCatalogo& e : pantallaCatalogo(pantalla)->entradas) r.insert(e.indice);
    return r;
}

std::set<int> rango(int desde, int hasta, std::initializer_list<int> menos = {}) {
    std::set<int> r;
    for (int i = desde; i <= hasta; ++i) r.insert(i);
    for (int i : menos) r.erase(i);
    return r;
}

}  // namespace

// The table of screens, tables, entry counts and highest control index that the
// catalogue gives for every screen (Inmobiliario: 201 of controls 0 to 203;
// DedAuto: 376 controls 0 to 375).
TEST(Catalogo, PantallasTablasYNumeroDeEntradas) {
    struct Caso { const char* pantalla; const char* tabla; int entradas; int mayor; } casos[] = {
        {"EntradaDatos", "Contribuyentes", 91, 96},
        {"MiembrosUF", "MiembrosUF", 114, 113},  // with the spouse's own community
        {"Trabajo", "Rendimientos Trabajo", 31, 30},
        {"Mobiliario", "Capital Mobiliario", 35, 34},
        {"TransFis", "Transparencia Fiscal", 24, 29},
        {"OtrosDatos", "Datos Patrimoniales", 25, 34},
        {"Reducciones", "Reducciones Base", 21, 20},
        {"Directa", "Actividades Directas", 62, 74},
        {"Modulos", "Actividades Estimacion Objetiva", 70, 70},
        {"Agrarias", "Actividades Agrarias", 121, 120},
        {"IncrePat", "Ganancias Patrimoniales", 86, 86},
        {"DedCuota", "Deducciones Cuota", 80, 80},
        {"Pendientes", "Importes Pendientes", 53, 55},
        {"SelecSocio", "", 2, 1},
        {"Inmobiliario", "Capital Inmobiliario", 201, 203},
        {"DedAuto", "Autonomicas", 376, 375},
    };
    EXPECT_EQ(catalogo().size(), std::size(casos));
    for (const Caso& c : casos) {
        const PantallaCatalogo* p = pantallaCatalogo(c.pantalla);
        ASSERT_NE(p, nullptr) << c.pantalla;
        EXPECT_EQ(p->tabla, QString::fromUtf8(c.tabla)) << c.pantalla;
        EXPECT_EQ(int(p->entradas.size()), c.entradas) << c.pantalla;
        EXPECT_EQ(p->entradas.back().indice, c.mayor) << c.pantalla;
        int anterior = -1;  // in control order, each index once
        for (const EntradaCatalogo& e : p->entradas) {
            EXPECT_GT(e.indice, anterior) << c.pantalla;
            anterior = e.indice;
            EXPECT_FALSE(e.columna.isEmpty()) << c.pantalla << " " << e.indice;
        }
    }
    EXPECT_EQ(pantallaCatalogo("Agrarias")->titulo, " Actividad Agraria-Ganadera en Estimación Objetiva ");
    EXPECT_EQ(pantallaCatalogo("DedAuto")->titulo, "Deducciones Autonómicas");
    EXPECT_EQ(pantallaCatalogo("SelecSocio")->titulo, "Seleccionar ...");
    EXPECT_EQ(pantallaCatalogo("trabajo"), nullptr);  // names compare exactly
    EXPECT_EQ(pantallaCatalogo("MesesCotizacionesValencia"), nullptr);
}

// The gaps that the catalogue names for each screen.
TEST(Catalogo, IndicesSinCampo) {
    EXPECT_EQ(indices("EntradaDatos"), rango(0, 96, {47, 48, 50, 51, 54, 62}));
    EXPECT_EQ(indices("MiembrosUF"), rango(0, 113));
    EXPECT_EQ(indices("TransFis"), rango(0, 29, {5, 6, 11, 15, 16, 18}));
    EXPECT_EQ(indices("OtrosDatos"), rango(0, 34, {22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(indices("Directa"), rango(0, 74, {32, 36, 44, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68}));
    EXPECT_EQ(indices("Modulos"), rango(0, 70, {50}));
    EXPECT_EQ(indices("IncrePat"), rango(0, 86, {29}));
    EXPECT_EQ(indices("DedCuota"), rango(0, 80, {19}));
    EXPECT_EQ(indices("Pendientes"), rango(0, 55, {20, 21, 36}));
    EXPECT_EQ(indices("Inmobiliario"), rango(0, 203, {64, 67, 202}));
    EXPECT_EQ(indices("DedAuto"), rango(0, 375));
}

// A few entries of every screen, as the catalogue tables give them.
TEST(Catalogo, EntradasDeMuestra) {
    struct Caso { const char* pantalla; int indice; const char* columna; const char* formato; const char* lista; const char* cabecera; };
    const Caso casos[] = {
        {"EntradaDatos", 0, "Codigo", "A09  ", "", ""},
        {"EntradaDatos", 13, "Poblacion", "A40  ", "", ""},
        {"EntradaDatos", 28, "EstadoDeclaracionIRPF", "LA1  ", "ESTADO", "****03"},
        {"EntradaDatos", 32, "PeriodoImpositivo", "F05  ", "", ""},
        {"EntradaDatos", 96, "ConyugeDisOtroDeduccion", "LA2  ", "SINO", "****02"},
        {"MiembrosUF", 0, "Nif", "A09  ", "", ""},
        {"MiembrosUF", 4, "Parentesco", "LA1  ", "PARENTESCO", "****05"},
        {"MiembrosUF", 8, "Perceptor", "LA1  ", "FILIACION", "****03"},
        {"Trabajo", 0, "EntidadPagadora", "A40  ", "", ""},
        {"Trabajo", 27, "ValoracionA", "D1102", "", ""},
        {"Mobiliario", 9, "AñoNacimiento", "n04  ", "", ""},
        {"Mobiliario", 18, "DeudaPublica", "D1102", "", ""},
        {"TransFis", 0, "PrimeraCesionaria", "A30  ", "", ""},
        {"TransFis", 24, "ValorLiquidativo", "D1102", "", ""},
        {"OtrosDatos", 18, "CodigoISIN", "A20  ", "", ""},
        {"Reducciones", 18, "NifOtroProgenitor", "A09  ", "", ""},
        {"Directa", 0, "TipoActividad", "LA3  ", "TIPOACT", "****11"},
        {"Directa", 11, "11", "D1102", "", ""},
        {"Directa", 45, "45", "D1102", "", ""},
        {"Directa", 46, "46", "D1102", "", ""},
        {"Modulos", 0, "Epigrafe", "n05  ", "", ""},
        {"Modulos", 18, "NumeroUnidades5", "D0702", "", ""},
        {"Modulos", 36, "PequeñaDimension", "D0102", "", ""},
        {"Modulos", 69, "IndicadorDANA", "LA1  ", "INDICADORDANA", "550003"},
        {"Agrarias", 54, "P12_IndicePropias", "D1102", "", ""},
        {"Agrarias", 117, "FertiliGanEcoOtras", "D1102", "", ""},
        {"Agrarias", 119, "IndicadorDANA", "LA1  ", "INDICADORDANA", "550003"},
        {"IncrePat", 18, "AñosCobro", "n02  ", "", ""},
        {"IncrePat", 82, "OtrosDescFusion", "A40  ", "", ""},
        {"DedCuota", 9, "SituacionClaveObras", "LA1  ", "SITUACIONCLAVE", "****06"},
        {"DedCuota", 18, "TipoInversion", "LA2  ", "TIPOINV", "****17"},
        {"DedCuota", 73, "TipoVehiculo", "LA1  ", "TipoVehiculo", "****05"},
        {"Pendientes", 48, "IndAConjResEfectivamenteIngresadoDec", "D1102", "", ""},
        {"SelecSocio", 1, "Perceptor1", "LA1  ", "PERCEPTOR1", "****04"},
        {"Inmobiliario", 3, "TipoInmueble", "LA2  ", "TIPOIN", "****15"},
        {"Inmobiliario", 9, "AñoNacimiento", "n04  ", "", ""},
        {"Inmobiliario", 203, "CodigoPais", "A02  ", "", ""},
        {"DedAuto", 1, "Perceptor1", "LA1  ", "PERCEPTOR", "****05"},
        {"DedAuto", 150, "DesempleadosCanarias", "LA1  ", "FILIACION", "****03"},
        {"DedAuto", 204, "FechaProyectoViviendaLeon", "F10  ", "", ""},
        {"DedAuto", 252, "TipoGastoSuministrosRioja", "LA1  ", "TIPOGASTOSUMINISTRO", "****04"},
        {"DedAuto", 334, "TipoGastoSaludValencia", "LA1  ", "SALUD", "****06"},
        {"DedAuto", 374, "CategoriaFamiliaNumerosaAsturias", "LA1  ", "CATEGORIAFN", "****03"},
    };
    for (const Caso& c : casos) {
        const EntradaCatalogo* e = entrada(c.pantalla, c.indice);
        ASSERT_NE(e, nullptr) << c.pantalla << " " << c.indice;
        EXPECT_EQ(e->columna, QString::fromUtf8(c.columna)) << c.pantalla << " " << c.indice;
        EXPECT_EQ(e->formato, QString::fromUtf8(c.formato)) << c.pantalla << " " << c.indice;
        EXPECT_EQ(e->nombreLista, QString::fromUtf8(c.lista)) << c.pantalla << " " << c.indice;
        EXPECT_EQ(e->cabecera, QString::fromUtf8(c.cabecera)) << c.pantalla << " " << c.indice;
    }
}

// Help id = control index, except the notes of the taxpayer screen and the 28
// module fields 7 to 34.
TEST(Catalogo, IdentificadorDeAyuda) {
    for (const PantallaCatalogo& p : catalogo())
        for (const EntradaCatalogo& e : p.entradas) {
            const bool cero = (p.nombre == "EntradaDatos" && e.indice == 20) ||
                              (p.nombre == "Modulos" && e.indice >= 7 && e.indice <= 34);
            EXPECT_EQ(e.ayuda, cero ? 0 : e.indice) << p.nombre.toStdString() << " " << e.indice;
        }
}

TEST(Catalogo, ParteDeListaYFormatos) {
    const QStringList nombres = nombresListasValores();
    for (const PantallaCatalogo& p : catalogo())
        for (const EntradaCatalogo& e : p.entradas) {
            const QString donde = p.nombre + " " + QString::number(e.indice);
            ASSERT_EQ(e.formato.size(), 5) << donde.toStdString();
            if (e.formato.startsWith('L')) {
                EXPECT_TRUE(nombres.contains(e.nombreLista, Qt::CaseInsensitive)) << donde.toStdString();
                EXPECT_TRUE(e.cabecera.startsWith("****") || e.cabecera == "550003") << donde.toStdString();
                EXPECT_EQ(e.lista, e.cabecera + ListaValores(e.nombreLista)) << donde.toStdString();
            } else {
                EXPECT_TRUE(e.nombreLista.isEmpty()) << donde.toStdString();
                EXPECT_EQ(e.lista, "@") << donde.toStdString();
            }
        }
}

// Captions and the hidden / outside marks.
TEST(Catalogo, RotulosYMarcas) {
    struct Caso { const char* pantalla; int indice; const char* titulo; bool oculto; bool fuera; } casos[] = {
        {"EntradaDatos", 13, "Municipio", false, false},
        {"EntradaDatos", 42, "Población", false, false},
        {"EntradaDatos", 16, "Código de administración", true, false},
        {"EntradaDatos", 20, "", true, false},
        {"EntradaDatos", 44, "", false, true},
        {"EntradaDatos", 69, "Domicilio en el extranjero", false, false},
        {"Mobiliario", 18, "Deuda púb.", true, false},
        {"Pendientes", 0, "&Descripción", false, false},
        {"Pendientes", 29, "Importe descendientes", true, false},
        {"DedCuota", 55, "", false, false},
    };
    for (const Caso& c : casos) {
        const EntradaCatalogo* e = entrada(c.pantalla, c.indice);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->titulo, QString::fromUtf8(c.titulo)) << c.pantalla << " " << c.indice;
        EXPECT_EQ(e->oculto, c.oculto) << c.pantalla << " " << c.indice;
        EXPECT_EQ(e->fuera, c.fuera) << c.pantalla << " " << c.indice;
    }
    int ocultos = 0, fuera = 0;
    for (const PantallaCatalogo& p : catalogo())
        for (const EntradaCatalogo& e : p.entradas) {
            ocultos += e.oculto;
            fuera += e.fuera;
            EXPECT_FALSE(e.oculto && e.fuera);
        }
    EXPECT_EQ(ocultos, 167);  // hidden marks counted by hand over the catalogue, the spouse's community one
    EXPECT_EQ(fuera, 25);
}

// The regional screen: six common fields and the fields of each community.
TEST(Catalogo, DeduccionesAutonomicasPorComunidad) {
    std::map<int, int> porComunidad;
    for (const EntradaCatalogo& e : pantallaCatalogo("DedAuto")->entradas) ++porComunidad[e.comunidad];
    const std::map<int, int> esperado = {{0, 6},   {1, 13},  {2, 18},  {3, 21},  {4, 34},  {5, 35},
                                         {6, 12},  {7, 21},  {8, 30},  {9, 13},  {10, 13}, {11, 27},
                                         {12, 26}, {13, 21}, {16, 25}, {17, 61}};
    EXPECT_EQ(porComunidad, esperado);
    EXPECT_EQ(entrada("DedAuto", 19)->comunidad, 9);  // DonacionLenguaCatalana
    EXPECT_EQ(entrada("DedAuto", 34)->columna, "Calcular");
    EXPECT_EQ(entrada("DedAuto", 34)->comunidad, 0);
    for (const PantallaCatalogo& p : catalogo()) {
        if (p.nombre == "DedAuto") continue;
        for (const EntradaCatalogo& e : p.entradas) EXPECT_EQ(e.comunidad, 0);
    }
}

// Typing limit by type letter.
TEST(Catalogo, DefinirCampoLimiteDeTecleo) {
    struct Caso { const char* formato; int limite; } casos[] = {
        {"D1102", 14}, {"D0302", 6}, {"D0702", 10}, {"D1104", 16}, {"S0202", 5},
        {"A40  ", 40}, {"A09  ", 9}, {"n04  ", 4}, {"N10  ", 10}, {"F10  ", 10}, {"F05  ", 5},
        {"M99  ", 0}, {"LA1  ", 0}, {"X12  ", -1},
    };
    for (const Caso& c : casos) EXPECT_EQ(DefinirCampo(1, 2, "C", c.formato, "@").maxLength, c.limite) << c.formato;
    const DefinicionCampo d = DefinirCampo(7, 3, "Col", "LA2  ", "****02No|No|Sí|Sí");
    EXPECT_EQ(d.ayuda, 7);
    EXPECT_EQ(d.indice, 3);
    EXPECT_EQ(d.columna, "Col");
    EXPECT_EQ(d.tag, "LA2  ****02No|No|Sí|Sí");
}

TEST(Catalogo, DefinirCamposEntrada) {
    // A window that is not a catalogued screen gets no definitions.
    EXPECT_TRUE(DefinirCamposEntrada("MesesCotizacionesValencia").empty());
    EXPECT_TRUE(DefinirCamposEntrada("trabajo").empty());
    EXPECT_EQ(DefinirCamposEntrada("EntradaDatos").size(), 91u);
    // The second half goes through DefinirCamposEntrada2 and only there.
    EXPECT_TRUE(DefinirCamposEntrada2("Trabajo").empty());
    for (const char* n : {"Inmobiliario", "DedAuto"}) {
        const auto a = DefinirCamposEntrada(n);
        const auto b = DefinirCamposEntrada2(n);
        ASSERT_EQ(a.size(), b.size()) << n;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].indice, b[i].indice);
            EXPECT_EQ(a[i].tag, b[i].tag);
        }
    }
    EXPECT_EQ(DefinirCamposEntrada2("Inmobiliario").size(), 201u);
    EXPECT_EQ(DefinirCamposEntrada2("DedAuto").size(), 376u);

    auto campo = [](const char* pantalla, int indice) {
        for (const DefinicionCampo& d : DefinirCamposEntrada(pantalla))
            if (d.indice == indice) return d;
        return DefinicionCampo{-1, -1, {}, {}, -1};
    };
    EXPECT_EQ(campo("Inmobiliario", 3).tag, "LA2  ****15" + ListaValores("TIPOIN"));
    EXPECT_EQ(campo("Inmobiliario", 26).tag, "LA2  ****02No|No|Sí|Sí");
    EXPECT_EQ(campo("Inmobiliario", 0).tag, "A40  @");
    EXPECT_EQ(campo("Inmobiliario", 0).maxLength, 40);
    EXPECT_EQ(campo("Inmobiliario", 9).tag, "n04  @");
    EXPECT_EQ(campo("Inmobiliario", 32).maxLength, 6);  // PorcentajeUso, D0302
    EXPECT_EQ(campo("Inmobiliario", 137).ayuda, 137);
    EXPECT_EQ(campo("Inmobiliario", 64).indice, -1);
    EXPECT_EQ(campo("DedAuto", 374).ayuda, 374);
    EXPECT_EQ(campo("EntradaDatos", 0).maxLength, 9);
    EXPECT_EQ(campo("EntradaDatos", 20).maxLength, 0);
    EXPECT_EQ(campo("EntradaDatos", 20).ayuda, 0);
    EXPECT_EQ(campo("EntradaDatos", 32).maxLength, 5);
    EXPECT_EQ(campo("EntradaDatos", 27).maxLength, 10);
    EXPECT_EQ(campo("Modulos", 14).maxLength, 10);  // NumeroUnidades1, D0702
    EXPECT_EQ(campo("Modulos", 69).tag, "LA1  550003" + ListaValores("INDICADORDANA"));
    EXPECT_EQ(campo("SelecSocio", 1).tag, "LA1  ****04" + ListaValores("PERCEPTOR1"));
    EXPECT_EQ(campo("Directa", 11).columna, "11");
}
