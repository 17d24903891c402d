// The pick lists over small list files written in the Windows code page:
// the line layouts, blank lines, the search, and what each pick writes.
// Expected values follow from the column layouts of each file (code in
// columns 1 to 5, name from column 7, and so on) applied to these lines.
#include "records/ListasSeleccion.h"

#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "records/ModeloPantalla.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vex;

namespace {

class Listas : public ::testing::Test {
protected:
    void SetUp() override {
        escribir("TIPOVIA.TAB", "AV   AVENIDA\r\nCL   CALLE\r\n\r\nPZ   PLAZA\r\n");
        escribir("AUTONOMIAS.TAB", "01 ANDALUCÍA \r\n\r\n09 CATALUÑA\r\n12 MADRID\r\n");
        escribir("EPIGRAFE.TAB", "E0721 TRANSPORTE DE VIAJEROS \r\nP0419 PAN\r\nE0505 ALBAÑILERÍA\r\n");
        escribir("PAISES.TXT", "ES ESPAÑA\r\nFR FRANCIA\r\n\r\nDE ALEMANIA\r\n");
        // A delegation after its office, another before.
        escribir("ADMON.TAB", "28601VILLAVERDE\r\n28   DELEGACIÓN DE MADRID\r\n08   DELEGACIÓN DE BARCELONA\r\n"
                              "08001BARCELONA-CENTRE\r\n");
        escribir("MUNICIPIOS.TAB", "28079 MADRID\r\n47186 VALLADOLID\r\n00001 SIN PROVINCIA\r\n53001 FUERA\r\n"
                                   "08019 BARCELONA\r\n08301 VALLROMANES\r\n");
        QString provincias;
        for (int p = 1; p <= 52; ++p) {
            const QString nombre = p == 8 ? "BARCELONA" : p == 28 ? "MADRID" : p == 47 ? "VALLADOLID"
                                                                  : QString("PROVINCIA %1").arg(p);
            provincias += QString("%1%2%3\r\n").arg(p).arg(p % 2 ? "\t" : ";").arg(nombre);
        }
        escribir("PROVINCIAS.TAB", provincias);
        escribir("MUNICIPIOS_RIOJA.TAB", "0001  logroño\r\n0002  haro\r\n");
    }
    void escribir(const QString& nombre, const QString& texto) { carpeta.escribir(nombre, TextoAAnsi(texto)); }
    ListaSeleccion cargar(TipoListaSeleccion t, const QString& tag = {}, const QString& tipo = {}) {
        return CargarListaSeleccion(t, carpeta.ruta(), tag, tipo);
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
};

using Tipo = TipoListaSeleccion;
using E = std::vector<EscrituraCampo>;

}  // namespace

// Entries as each list shows them; blank lines count only in the street types.
TEST_F(Listas, EntradasPorFichero) {
    struct Caso { Tipo tipo; const char* tag; const char* tipoAct; QStringList entradas; };
    const Caso casos[] = {
        {Tipo::TipoDeVia, "D", "", {"AV   AVENIDA", "CL   CALLE", "", "PZ   PLAZA"}},
        {Tipo::Autonomia, "D", "", {"01  ANDALUCÍA", "09  CATALUÑA", "12  MADRID"}},
        {Tipo::Epigrafe, "Directa", "E", {"0721 TRANSPORTE DE VIAJEROS", "0505 ALBAÑILERÍA"}},
        {Tipo::Pais, "M", "", {"ES ESPAÑA", "FR FRANCIA", "DE ALEMANIA"}},
        {Tipo::Administracion, "D", "", {"28601  VILLAVERDE", "08001  BARCELONA-CENTRE"}},
        {Tipo::MunicipioRioja, "DedAuto", "", {"0001 LOGROÑO", "0002 HARO"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(NombreListaSeleccion(k.tipo).toStdString() + " " + k.tipoAct);
        EXPECT_EQ(cargar(k.tipo, k.tag, k.tipoAct).entradas, k.entradas);
    }
    EXPECT_TRUE(msg.mostrados.empty());
    EXPECT_EQ(TituloListaSeleccion(Tipo::Municipio), "Selecione la población");
}

// An activity type of which the headings file has no line lists nothing,
// and the user is told which headings the program lacks.
TEST_F(Listas, TipoDeActividadSinEpigrafes) {
    const QString escriba = ": escriba el epígrafe y la descripción de la actividad.";
    struct Caso { const char* tipo; QString texto; };
    const Caso casos[] = {
        {"A", "El programa no incluye epígrafes para este tipo de actividad" + escriba},
        {"2", "El programa no incluye epígrafes de actividades profesionales (sección segunda de las tarifas del "
              "Impuesto sobre Actividades Económicas)" + escriba},
        {"7", "El programa no incluye epígrafes de ganadería independiente" + escriba},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        msg.mostrados.clear();
        EXPECT_TRUE(cargar(Tipo::Epigrafe, "Directa", k.tipo).entradas.isEmpty());
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, k.texto);
        EXPECT_EQ(msg.mostrados[0].titulo, "Información");
    }
}

// What a pick writes, by list and tag.
TEST_F(Listas, EleccionesPorEtiqueta) {
    struct Caso { Tipo tipo; const char* tag; const char* entrada; E campos; };
    const Caso casos[] = {
        {Tipo::TipoDeVia, "D", "AV   AVENIDA", {{"EntradaDatos", 6, "AV"}}},
        {Tipo::TipoDeVia, "UF", "CL   CALLE", {{"MiembrosUF", 15, "CL"}}},
        {Tipo::Autonomia, "D", "09  CATALUÑA", {{"EntradaDatos", 29, "09"}}},
        {Tipo::Epigrafe, "DIRECTA", "0721 TRANSPORTE", {{"Directa", 3, "0721"}, {"Directa", 7, "TRANSPORTE"}}},
        {Tipo::Pais, "UF", "FR FRANCIA ", {{"MiembrosUF", 51, "FR"}, {"MiembrosUF", 52, "FRANCIA"}}},
        {Tipo::Pais, "U", " FR FRANCIA ", {{"EntradaDatos", 46, "FR FRANCIA"}}},
        {Tipo::Pais, "UE", "FR FRANCIA", {{"MiembrosUF", 54, "FR FRANCIA"}}},
        {Tipo::Pais, "M", "FR FRANCIA", {{"Mobiliario", 34, "ZFR"}}},
        {Tipo::Pais, "O", "FR FRANCIA", {{"OtrosDatos", 34, "ZFR"}}},
        {Tipo::Pais, "I", "FR FRANCIA", {{"Inmobiliario", 203, "FR"}}},
        {Tipo::Pais, "X", "FR FRANCIA", {}},
        {Tipo::MunicipioRioja, "dedauto", "0001 LOGROÑO", {{"DedAuto", 152, "0001"}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tag) + " " + k.entrada);
        ListaSeleccion l;
        l.tipo = k.tipo;
        EXPECT_EQ(ElegirEnLista(l, k.tag, k.entrada).campos, k.campos);
    }
}

// The office's delegation is found by number whatever the order of the lines.
TEST_F(Listas, OficinasConSuDelegacion) {
    const ListaSeleccion l = cargar(Tipo::Administracion);
    EXPECT_EQ(ElegirEnLista(l, "D", l.entradas[0]).campos,
              E({{"EntradaDatos", 16, "28601"}, {"EntradaDatos", 17, "VILLAVERDE"},
                 {"EntradaDatos", 18, "DELEGACIÓN DE MADRID"}}));
    EXPECT_EQ(ElegirEnLista(l, "D", l.entradas[1]).campos[2].valor, "DELEGACIÓN DE BARCELONA");
}

// Municipalities hand back "code;name;province;"; a province 00 or above 52
// has no name. "vall" then the next search walk through the matches.
TEST_F(Listas, MunicipiosConProvincia) {
    const ListaSeleccion l = cargar(Tipo::Municipio);
    ASSERT_EQ(l.entradas.size(), 6);
    struct Caso { int fila; const char* retorno; };
    const Caso casos[] = {{0, "28079;MADRID;MADRID;"}, {1, "47186;VALLADOLID;VALLADOLID;"},
                          {2, "00001;SIN PROVINCIA;;"}, {3, "53001;FUERA;;"}, {4, "08019;BARCELONA;BARCELONA;"}};
    for (const Caso& k : casos) EXPECT_EQ(ElegirEnLista(l, "", l.entradas[k.fila]).retorno, k.retorno);

    EXPECT_EQ(BuscarEnListaSeleccion(l.entradas, "vall", 0), 1);
    EXPECT_EQ(BuscarEnListaSeleccion(l.entradas, "vall", 2), 5);
    EXPECT_EQ(BuscarEnListaSeleccion(l.entradas, "vall", 6), -1);
    EXPECT_EQ(BuscarEnListaSeleccion(l.entradas, "  ", 0), -1);

    EXPECT_EQ(PegarSeleccion("ENT", "28079;MADRID;MADRID;"),
              E({{"EntradaDatos", 26, "28079"}, {"EntradaDatos", 13, "MADRID"}, {"EntradaDatos", 14, "MADRID"}}));
    EXPECT_EQ(PegarSeleccion("FAM", "28079;MADRID;MADRID;"),
              E({{"MiembrosUF", 23, "28079"}, {"MiembrosUF", 22, "MADRID"}, {"MiembrosUF", 24, "MADRID"}}));
    EXPECT_TRUE(PegarSeleccion("ENT", "").empty());
}

// A missing file is told with its full path and leaves the list empty; the
// municipalities still list without the provinces, with empty province names.
TEST_F(Listas, FicherosQueFaltan) {
    const ListaSeleccion ue = cargar(Tipo::Pais, "U");
    EXPECT_TRUE(ue.entradas.isEmpty());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "No se encuentra el fichero de Países:\r\n\r\n" + carpeta.ruta("UEPAISES.TXT") +
                                          "\r\n\r\nIntente reinstalar la aplicación o contacte con QDV Informática.");
    EXPECT_EQ(msg.mostrados[0].titulo, "Información");

    QFile::remove(carpeta.ruta("PROVINCIAS.TAB"));
    msg.mostrados.clear();
    const ListaSeleccion m = cargar(Tipo::Municipio);
    EXPECT_EQ(m.entradas.size(), 6);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_TRUE(msg.mostrados[0].texto.startsWith("No se encuentra el fichero de Provincias:"));
    EXPECT_EQ(ElegirEnLista(m, "", m.entradas[0]).retorno, "28079;MADRID;;");
}

// The lists installed in the program folder from public data: the country
// codes of ISO 3166-1, the EU member states, the INE codes of provinces and
// municipalities (28 Madrid; 28079 the municipality of Madrid) and the
// program's community numbers (12 Madrid).
TEST(ListasInstaladas, SeLeenYEligenComoLasDeLaAgencia) {
    MensajesGuionizados msg;
    const ListaSeleccion paises = CargarListaSeleccion(Tipo::Pais, CarpetaListas(), "M");
    const int fr = BuscarEnListaSeleccion(paises.entradas, "fran");
    ASSERT_GE(fr, 0);
    EXPECT_EQ(ElegirEnLista(paises, "M", paises.entradas[fr]).campos, E({{"Mobiliario", 34, "ZFR"}}));
    const ListaSeleccion ue = CargarListaSeleccion(Tipo::Pais, CarpetaListas(), "U");
    EXPECT_EQ(ue.entradas.size(), 27);
    EXPECT_GE(BuscarEnListaSeleccion(ue.entradas, "GR GRECIA"), 0);
    EXPECT_EQ(BuscarEnListaSeleccion(ue.entradas, "SUIZA"), -1);

    const ListaSeleccion municipios = CargarListaSeleccion(Tipo::Municipio, CarpetaListas());
    const int madrid = municipios.entradas.indexOf("28079 MADRID");
    ASSERT_GE(madrid, 0);
    EXPECT_EQ(ElegirEnLista(municipios, "", municipios.entradas[madrid]).retorno, "28079;MADRID;MADRID;");
    EXPECT_EQ(ElegirEnLista(municipios, "", "53001 FUERA").retorno, "53001;FUERA;;");

    const ListaSeleccion autonomias = CargarListaSeleccion(Tipo::Autonomia, CarpetaListas());
    const int c = BuscarEnListaSeleccion(autonomias.entradas, "madrid");
    ASSERT_GE(c, 0);
    EXPECT_EQ(ElegirEnLista(autonomias, "D", autonomias.entradas[c]).campos, E({{"EntradaDatos", 29, "12"}}));

    // The headings of the module table, under activity type 1 (the "A03"
    // business activities of the direct-estimation screen): the taxi, 721.2,
    // as the Order of modules names it; 659.4 twice, as the Order lists two
    // activities under it (bookshops, kiosks).
    const ListaSeleccion epigrafes = CargarListaSeleccion(Tipo::Epigrafe, CarpetaListas(), {}, "1");
    const int taxi = BuscarEnListaSeleccion(epigrafes.entradas, "AUTOTAXIS");
    ASSERT_GE(taxi, 0);
    EXPECT_EQ(epigrafes.entradas[taxi], "7212 TRANSPORTE POR AUTOTAXIS");
    EXPECT_EQ(ElegirEnLista(epigrafes, "Directa", epigrafes.entradas[taxi]).campos,
              E({{"Directa", 3, "7212"}, {"Directa", 7, "TRANSPORTE POR AUTOTAXIS"}}));
    EXPECT_GE(epigrafes.entradas.indexOf("6594 COMERCIO AL POR MENOR DE PRENSA, REVISTAS Y LIBROS EN QUIOSCOS "
                                         "SITUADOS EN LA VÍA PÚBLICA"), 0);
    EXPECT_GE(BuscarEnListaSeleccion(epigrafes.entradas, "6594 COMERCIO AL POR MENOR DE LIBROS"), 0);
    EXPECT_TRUE(msg.mostrados.empty());
    // Type 2 (professionals) has none: the picker says so.
    EXPECT_TRUE(CargarListaSeleccion(Tipo::Epigrafe, CarpetaListas(), {}, "2").entradas.isEmpty());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_TRUE(msg.mostrados[0].texto.startsWith("El programa no incluye epígrafes de actividades profesionales"));
}

// What a pick of the installed lists writes fits the field it goes into, as
// a screen saves it and its exchange file carries it: an activity's name in
// the direct-estimation screen's «Descripción» (40 characters) is cut there
// (64 of the 81 headings are longer: "6441 COMERCIO AL POR MENOR DE PAN,
// PASTELERÍA, CONFITERÍA Y SIMILARES Y DE LECHE Y PRODUCTOS LÁCTEOS" leaves
// its first 40), as a municipality's name in «Población» (8 of 8.131, such as
// "GARGANTILLA DEL LOZOYA Y PINILLA DE BUITRAGO"); a short one whole.
TEST(ListasInstaladas, LoElegidoCabeEnSuCampo) {
    MensajesGuionizados msg;
    const auto pantalla = [](const char* nombre) {
        ModeloPantalla m(QString::fromLatin1(nombre));
        for (const DefinicionCampo& d : DefinirCamposEntrada(m.nombre())) m.definirCampo(d);
        return m;
    };
    const auto cabe = [](const ModeloPantalla& m) {
        for (int i : m.indices())
            if (const CampoPantalla* c = m.campo(i); c->maxLength > 0 && c->texto.size() > c->maxLength) return false;
        return true;
    };
    ModeloPantalla directa = pantalla("Directa");
    const ListaSeleccion epigrafes = CargarListaSeleccion(Tipo::Epigrafe, CarpetaListas(), {}, "1");
    ASSERT_EQ(epigrafes.entradas.size(), 81);
    for (const QString& e : epigrafes.entradas) {
        EscribirEleccion(directa, ElegirEnLista(epigrafes, "Directa", e).campos);
        EXPECT_TRUE(cabe(directa)) << e.toStdString();
    }
    const int pan = BuscarEnListaSeleccion(epigrafes.entradas, "6441 ");
    ASSERT_GE(pan, 0);
    EscribirEleccion(directa, ElegirEnLista(epigrafes, "Directa", epigrafes.entradas[pan]).campos);
    EXPECT_EQ(directa.texto(3), "6441");
    EXPECT_EQ(directa.texto(7), "COMERCIO AL POR MENOR DE PAN, PASTELERÍA");

    ModeloPantalla entrada = pantalla("EntradaDatos");
    ModeloPantalla miembros = pantalla("MiembrosUF");
    const ListaSeleccion municipios = CargarListaSeleccion(Tipo::Municipio, CarpetaListas());
    for (const QString& e : municipios.entradas) {
        const QString retorno = ElegirEnLista(municipios, "", e).retorno;
        EscribirEleccion(entrada, PegarSeleccion("ENT", retorno));
        EscribirEleccion(miembros, PegarSeleccion("FAM", retorno));
        ASSERT_TRUE(cabe(entrada) && cabe(miembros)) << e.toStdString();
    }
    const int gargantilla = municipios.entradas.indexOf("28063 GARGANTILLA DEL LOZOYA Y PINILLA DE BUITRAGO");
    ASSERT_GE(gargantilla, 0);
    EscribirEleccion(entrada, PegarSeleccion("ENT", ElegirEnLista(municipios, "", municipios.entradas[gargantilla]).retorno));
    EXPECT_EQ(entrada.texto(13), "GARGANTILLA DEL LOZOYA Y PINILLA DE BUIT");
    EXPECT_EQ(entrada.texto(14), "MADRID");
    EXPECT_TRUE(msg.mostrados.empty());
}
