// The modules and agrarian activity screens through their sessions over a
// real application database and a small reference database of module
// parameters, and the staff and tables calculators of the modules screen.
#include "datamodel/ModulosLegal.h"
#include "screens/CategoriaPrueba.h"
#include "screens/ModeloPrueba.h"
#include "screens/Regularizacion.h"

using namespace vex;

namespace vex::prueba {

namespace {

// Module parameters of three epigraphs, written for these tests: an
// ordinary one, one whose second module counts staff too, one of tables.
modulos::FilaModulos epigrafe(const char* e, const char* descripcion,
                              std::initializer_list<std::pair<const char*, double>> modulos) {
    modulos::FilaModulos f;
    f.epigrafe = e;
    f.descripcion = QString::fromUtf8(descripcion);
    int n = 0;
    for (const auto& [definicion, precio] : modulos) {
        f.definiciones[static_cast<size_t>(n)] = QString::fromUtf8(definicion);
        f.precios[static_cast<size_t>(n)] = Moneda(precio);
        ++n;
    }
    return f;
}

class Actividades : public PruebaCategoria {
protected:
    void SetUp() override {
        PruebaCategoria::SetUp();
        ASSERT_TRUE(prueba::crearBase(legal, carpeta, "_LEGAL25.MDB", BaseEsquema::Legal));
        modulos::grabarModulos(
            legal, {epigrafe("6431", "PESCADOS", {{"Personal asalariado", 3823.25}, {"Personal no asalariado", 13296.36}}),
                    epigrafe("6441", "PAN", {{"Personal asalariado de fabricación", 6248.22},
                                             {"Resto personal asalariado", 1058.17}}),
                    epigrafe("6721", "CAFETERIAS", {{"Personal asalariado", 1000.00}, {"Personal no asalariado", 1000.10},
                                                    {"Potencia eléctrica", 10.00}, {"Mesas", 200.00}})});
    }
    // A row of the modules table with `epigrafe`, its descriptions and yields
    // as the reference has them, and `mas` columns more.
    void filaModulos(const QString& epigrafe, const QString& columnas = {}, const QVariantList& valores = {}) {
        bd.ejecutar("INSERT INTO \"Actividades Estimacion Objetiva\" (Codigo, Epigrafe" + columnas +
                        ") VALUES ('ABC', ?" + QString(", ?").repeated(static_cast<int>(valores.size())) + ")",
                    QVariantList{epigrafe} + valores);
    }
    // The modules screen on its first row, the epigraph entered as typed (Enter).
    void modulosCon(SesionCategoria& s, const QString& e) {
        abrir(s, 5, "12", &legal);
        teclear(s.modelo(), 0, e);
        s.tecla(0, kTeclaIntro);
    }
    QString ultimoMensaje() const { return msg.mostrados.empty() ? QString() : msg.mostrados.back().texto; }

    db::BaseDatos legal;
};

QVariant mon(double v) { return QVariant::fromValue(Moneda(v)); }

}  // namespace

// A new epigraph, accepted, brings its descriptions and yields per unit
// with no units, and the fields that depend on it back to their start; Enter
// again asks nothing; refused, the old epigraph comes back untouched; an
// unknown or empty epigraph keeps the focus with its message.
TEST_F(Actividades, ModulosEpigrafeNuevo) {
    SesionCategoria s;
    abrir(s, 5, "12", &legal);
    ModeloPantalla& m = s.modelo();
    teclear(m, 2, "50,00");
    teclear(m, 38, "Primer año");
    teclear(m, 0, "6431");
    EXPECT_FALSE(s.tecla(0, kTeclaIntro).consumida);
    EXPECT_EQ(ultimoMensaje(), "El epígrafe ha cambiado. ¿Desea inicializar los campos?");
    EXPECT_EQ(m.texto(4), "PESCADOS");
    EXPECT_EQ(m.texto(7), "Personal asalariado");
    EXPECT_EQ(m.texto(8), "Personal no asalariado");
    EXPECT_EQ(m.texto(9), "");
    EXPECT_EQ(m.texto(21), "3.823,25");
    EXPECT_EQ(m.texto(22), "13.296,36");
    EXPECT_EQ(m.texto(23), "0,00");
    for (int i = 14; i <= 20; ++i) EXPECT_EQ(m.texto(i), "0,00") << i;
    EXPECT_EQ(m.texto(2), "0,00");
    EXPECT_EQ(m.texto(38), "No inicio");
    EXPECT_EQ(m.texto(6), "No");

    const size_t preguntas = msg.mostrados.size();
    s.tecla(0, kTeclaIntro);
    EXPECT_EQ(msg.mostrados.size(), preguntas);

    teclear(m, 0, "6441");
    msg.respuestas.push_back(Respuesta::No);
    EXPECT_FALSE(s.tecla(0, kTeclaIntro).consumida);
    EXPECT_EQ(m.texto(0), "6431");
    EXPECT_EQ(m.texto(7), "Personal asalariado");

    teclear(m, 0, "9999");
    EXPECT_TRUE(s.tecla(0, kTeclaIntro).consumida);
    EXPECT_EQ(ultimoMensaje(), "El epígrafe 9999 no existe.");
    teclear(m, 0, "");
    EXPECT_TRUE(s.tecla(0, kTeclaIntro).consumida);
    EXPECT_EQ(ultimoMensaje(), "Se ha de informar un epígrafe.");
    EXPECT_EQ(m.texto(0), "6431");
}

// An epigraph typed and left with a click is looked up as Enter looks it
// up, so that a row is never saved with one epigraph and another one's
// description, modules and yields: 6431 changed to 6441 loads PAN's modules
// (the question answered Yes), whose second module's 50 units yield
// 50 × 1.058,17 = 52.908,50, and the save stores them. An unknown or empty
// epigraph, or No to the question, gives the loaded one back; one still
// being typed when «Grabar» is clicked is looked up before the save.
TEST_F(Actividades, ModulosEpigrafeDejadoConElRaton) {
    filaModulos("6431", ", DescripcionActividad, Definicion1, Precio1, Definicion2, Precio2, NumeroUnidades2",
                {"PESCADOS", "Personal asalariado", mon(3823.25), "Personal no asalariado", mon(13296.36), mon(2)});
    SesionCategoria s;
    abrir(s, 5, "12", &legal);
    ModeloPantalla& m = s.modelo();
    const auto dejar = [&](int campo, const QString& texto) {
        teclear(m, campo, texto);
        s.salirCampo(campo);
    };
    dejar(0, "6441");
    EXPECT_EQ(ultimoMensaje(), "El epígrafe ha cambiado. ¿Desea inicializar los campos?");
    EXPECT_EQ(m.texto(4), "PAN");
    EXPECT_EQ(m.texto(8), "Resto personal asalariado");
    EXPECT_EQ(m.texto(22), "1.058,17");
    EXPECT_EQ(m.texto(15), "0,00");
    dejar(15, "50");
    EXPECT_EQ(m.texto(29), "52.908,50");
    ASSERT_TRUE(s.ciclo().regGrabar());
    const auto guardado = [&](const char* columna) {
        return bd.valorEscalar(QStringLiteral("SELECT \"%1\" FROM \"Actividades Estimacion Objetiva\"")
                                   .arg(QLatin1String(columna)));
    };
    EXPECT_EQ(guardado("Epigrafe").toString().trimmed(), "6441");
    EXPECT_EQ(guardado("DescripcionActividad").toString(), "PAN");
    EXPECT_EQ(guardado("Definicion2").toString(), "Resto personal asalariado");
    EXPECT_EQ(guardado("NetoModulo2").value<Moneda>(), Moneda(52908.5));

    struct Caso { const char* epigrafe; Respuesta respuesta; const char* mensaje; } casos[] = {
        {"9999", Respuesta::Si, "El epígrafe 9999 no existe."},
        {"", Respuesta::Si, "Se ha de informar un epígrafe."},
        {"6431", Respuesta::No, "El epígrafe ha cambiado. ¿Desea inicializar los campos?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.epigrafe);
        msg.respuestas = {c.respuesta};
        dejar(0, c.epigrafe);
        EXPECT_EQ(ultimoMensaje(), c.mensaje);
        EXPECT_EQ(m.texto(0), "6441");
        EXPECT_EQ(m.texto(4), "PAN");
        EXPECT_EQ(m.texto(29), "52.908,50");
    }

    ASSERT_TRUE(m.entrarCampo(0));
    m.ponerTexto(0, "6431");
    msg.respuestas.clear();
    ASSERT_TRUE(s.ciclo().regGrabar());
    EXPECT_EQ(guardado("Epigrafe").toString().trimmed(), "6431");
    EXPECT_EQ(guardado("DescripcionActividad").toString(), "PESCADOS");
    EXPECT_EQ(guardado("Definicion2").toString(), "Personal no asalariado");
}

// The parameters' description of an epigraph is longer than the row's
// «Descripción» takes (644.1's, 95 characters, where the column takes 50; 58
// of the 81 epigraphs of 2024 are longer than 50): the screen keeps its
// first 50, which the row stores and its exchange file carries whole (it
// stored the 95, and "importar" then refused the code). A module's
// description fits its field (40) and is kept whole.
TEST_F(Actividades, ModulosDescripcionQueCabeEnSuCampo) {
    const QString pan = QStringLiteral("Comercio al por menor de pan, pastelería, confitería y similares y de leche y "
                                       "productos lácteos");
    ASSERT_EQ(pan.size(), 95);
    modulos::grabarModulos(legal, {epigrafe("6442", pan.toUtf8().constData(),
                                            {{"Superficie del local independiente", 35.90}})});
    SesionCategoria s;
    modulosCon(s, "6442");
    ModeloPantalla& m = s.modelo();
    EXPECT_EQ(m.texto(4), "Comercio al por menor de pan, pastelería, confiter");
    EXPECT_EQ(m.texto(7), "Superficie del local independiente");
    ASSERT_TRUE(s.ciclo().regGrabar());
    EXPECT_EQ(bd.valorEscalar("SELECT DescripcionActividad FROM \"Actividades Estimacion Objetiva\"").toString(),
              "Comercio al por menor de pan, pastelería, confiter");
}

// On a new row the epigraph typed and left loads its modules, so that the
// units typed next are taken (50 × 1.058,17 = 52.908,50), where the grid
// stayed empty and the units were dropped.
TEST_F(Actividades, ModulosFilaNuevaConElRaton) {
    SesionCategoria s;
    abrir(s, 5, "12", &legal);
    ModeloPantalla& m = s.modelo();
    teclear(m, 0, "6441");
    s.salirCampo(0);
    EXPECT_EQ(m.texto(8), "Resto personal asalariado");
    teclear(m, 15, "50");
    EXPECT_EQ(m.texto(29), "52.908,50");
}

// A module's yield is its units × its yield per unit (2,5 × 1.000,10 =
// 2.500,25); no units, 0,00. A stored yield per unit older than the
// reference's is refreshed on Enter, the units kept and every yield redone
// (2 × 1.000,00).
TEST_F(Actividades, ModulosRendimientoDeCadaModulo) {
    filaModulos("6721", ", Definicion1, Precio1, NumeroUnidades1", {"Personal asalariado", mon(900), mon(2)});
    SesionCategoria s;
    abrir(s, 5, "12", &legal);
    ModeloPantalla& m = s.modelo();
    EXPECT_EQ(m.texto(21), "900,00");
    EXPECT_FALSE(s.tecla(0, kTeclaIntro).consumida);
    EXPECT_TRUE(msg.mostrados.empty());
    EXPECT_EQ(m.texto(21), "1.000,00");
    EXPECT_EQ(m.texto(14), "2,00");
    EXPECT_EQ(m.texto(28), "2.000,00");
    EXPECT_EQ(m.texto(22), "1.000,10");
    teclear(m, 15, "2,5");
    EXPECT_EQ(m.texto(29), "2.500,25");
    teclear(m, 15, "");
    EXPECT_EQ(m.texto(29), "0,00");
}

// The images follow the epigraph's group, and so do the calculators the
// units open: the staff calculator for the first module always (mode 1, or 2
// from its image on the epigraphs with a second staff module, 3 for that
// one), the tables calculator for the fourth module of a table epigraph. A
// module without description takes no units. Ctrl+L lists the epigraphs.
TEST_F(Actividades, ModulosImagenesYCalculadoras) {
    struct Caso { const char* epigrafe; bool especial; bool mesas; } casos[] = {
        {"6431", false, false}, {"6441", true, false}, {"6721", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.epigrafe);
        bd.ejecutar("DELETE FROM \"Actividades Estimacion Objetiva\"");
        SesionCategoria s;
        modulosCon(s, c.epigrafe);
        EXPECT_EQ(imagen(s, "ImRegulaEspe")->campo, c.especial ? 15 : -1);
        EXPECT_EQ(imagen(s, "Mesas")->campo, c.mesas ? 17 : -1);
        const RespuestaTecla r = s.tecla(14, kTeclaCinco);
        EXPECT_TRUE(r.consumida);
        EXPECT_EQ(r.peticion.nombre, "RegulaPerAsa");
        EXPECT_EQ(r.peticion.etiqueta, "1");
        EXPECT_EQ(r.peticion.foco, 15);
        EXPECT_EQ(s.pulsarImagen("ImRegula").etiqueta, c.especial ? "2" : "1");
        EXPECT_EQ(s.tecla(15, kTeclaCinco).peticion.etiqueta, c.especial ? "3" : "");
        EXPECT_EQ(s.tecla(17, kTeclaCinco).peticion.nombre, c.mesas ? "RegulaMesas" : "");
        EXPECT_EQ(s.tecla(40, kTeclaF4).peticion.etiqueta, "1");
        EXPECT_TRUE(s.tecla(18, kTeclaLetra).consumida);  // module 5: no description
    }
    SesionCategoria s;
    modulosCon(s, "6441");
    const RespuestaTecla r = s.tecla(0, kTeclaControlL);
    EXPECT_TRUE(r.consumida);
    EXPECT_EQ(r.peticion.tipo, PeticionPantalla::Tipo::Busqueda);
    EXPECT_EQ(r.peticion.busqueda.caso, "Legal");
    EXPECT_EQ(r.peticion.busqueda.codigo, "R");
    EXPECT_EQ(r.peticion.busqueda.tipo, "E");
    EXPECT_EQ(r.peticion.busqueda.moneda, "P");
    EXPECT_EQ(r.peticion.busqueda.inicio, "6441");
    s.escribirBusqueda(r.peticion, "6721");
    EXPECT_EQ(s.modelo().texto(0), "6721");
    EXPECT_EQ(s.modelo().texto(4), "CAFETERIAS");
    EXPECT_EQ(imagen(s, "Mesas")->campo, 17);
}

// The Lorca amount needs a reduction; the DANA amount an indicator other
// than "0" or "1"; a shown row is arranged as its indicator says.
TEST_F(Actividades, ModulosReducciones) {
    filaModulos("6431", ", IndicadorDANA, ReduccionDANA", {"2", mon(300)});
    SesionCategoria s;
    abrir(s, 5, "12", &legal);
    ModeloPantalla& m = s.modelo();
    EXPECT_TRUE(m.campo(70)->habilitado);
    EXPECT_EQ(m.texto(70), "300,00");
    struct Caso { const char* indicador; bool importe; } casos[] = {
        {"0 - No aplica", false},
        {"1 - Actividad realizada exclusivamente en municipios afectados DANA", false},
        {"2 - Actividad realizada en municipios afectados DANA y en otros municipios", true},
        {"", false},
    };
    for (const Caso& c : casos) {
        m.ponerTexto(70, "100,00");
        m.ponerTexto(69, c.indicador);
        EXPECT_EQ(m.campo(70)->habilitado, c.importe) << c.indicador;
        EXPECT_EQ(m.texto(70), c.importe ? "100,00" : "0,00") << c.indicador;
    }
    m.ponerTexto(48, "50,00");
    m.ponerTexto(47, "No");
    EXPECT_FALSE(m.campo(48)->habilitado);
    EXPECT_EQ(m.texto(48), "0,00");
    m.ponerTexto(47, "Sí");
    EXPECT_TRUE(m.campo(48)->habilitado);
    EXPECT_EQ(s.seleccionAlEntrar(69), 1);
}

// Units of the tables module on a table epigraph need their breakdown (the
// rule looks at the tables image the screen shows).
TEST_F(Actividades, ModulosMesasSinDesgloseNoSeGuardan) {
    SesionCategoria s;
    modulosCon(s, "6721");
    teclear(s.modelo(), 17, "10");
    EXPECT_FALSE(s.ciclo().regGrabar());
    EXPECT_TRUE(ultimoMensaje().contains("Debe informar el desglose de las mesas (Capacidad, numero de mesas y dias)"));
}

// The staff scale by bands: 0.5 × 0.10 = 0.05; 1 × 0.10 + 1 × 0.15 = 0.25;
// 1 × 0.10 + 2 × 0.15 + 2 × 0.20 + 3 × 0.25 + 2 × 0.30 = 2.15.
TEST(Regularizacion, EscalaDePersonal) {
    struct Caso { double personas; double escala; } casos[] = {{0, 0}, {0.5, 0.05}, {2, 0.25}, {10, 2.15}};
    for (const Caso& c : casos) EXPECT_NEAR(AplicarEscala(Moneda(c.personas)), c.escala, 1e-12) << c.personas;
}

// Persons: (adults + 0.6 × under 19 + 0.4 × training) / agreement hours,
// cut to cents; the incentive with an increase (0.4 × increase + scale of
// last year) × yield, without one yield × scale of this year.
TEST(Regularizacion, PersonasEIncentivo) {
    struct Caso { double mayores, menores, aprendices; int convenio; double personas; } casos[] = {
        {4500, 0, 0, 1800, 2.50},     // 4500 / 1800
        {3600, 0, 0, 1800, 2.00},
        {0, 1000, 1000, 1800, 0.55},  // (600 + 400) / 1800 = 0,5555 cut
        {3600, 1000, 0, 1800, 2.33},  // 4200 / 1800 = 2,3333 cut
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PersonasAsalariadas(Moneda(c.mayores), Moneda(c.menores), Moneda(c.aprendices), c.convenio),
                  Moneda(c.personas))
            << c.mayores << " " << c.menores << " " << c.aprendices;
    EXPECT_FALSE(PersonasAsalariadas(Moneda(3600), Moneda(0), Moneda(0), 0));

    struct Incentivo { double personas, anterior, rendimiento, incentivo; } incentivos[] = {
        {2.50, 2, 1000, 450.00},         // (0,5 × 0,4 + 0,25) × 1000
        {2.00, 2, 1000, 250.00},         // 1000 × 0,25
        {2.33, 2, 3823.25, 1460.48},     // (0,132 + 0,25) × 3823,25 = 1460,4815
    };
    for (const Incentivo& c : incentivos)
        EXPECT_EQ(IncentivoEmpleo(Moneda(c.personas), Moneda(c.anterior), Moneda(c.rendimiento)), Moneda(c.incentivo))
            << c.personas;
    // Two staff modules, 2 and 1 persons over 2 last year: m = 0,4 + 0,25;
    // 0,65 × 2/3 × 6248,22 + 0,65 × 1/3 × 1058,17 = 2936,8322. None at all
    // divides by 1 and gives nothing.
    EXPECT_EQ(IncentivoEmpleoEspecial(Moneda(2), Moneda(1), Moneda(2), Moneda(6248.22), Moneda(1058.17)),
              Moneda(2936.8322));
    EXPECT_EQ(IncentivoEmpleoEspecial(Moneda(0), Moneda(0), Moneda(0), Moneda(6248.22), Moneda(1058.17)), Moneda(0));
}

// Capacity 40, 10 tables: 40 / 4 × 10 = 100 units over 366 days or none;
// 183 days 50; 200 days 100 × 200 / 366 = 54,6448, cut to 54,64.
TEST(Regularizacion, UnidadesDeMesas) {
    struct Caso { int dias; double unidades; } casos[] = {{366, 100}, {183, 50}, {0, 100}, {200, 54.64}};
    for (const Caso& c : casos) EXPECT_EQ(UnidadesMesas(40, 10, c.dias), Moneda(c.unidades)) << c.dias;
}

// The staff calculator over epigraph 6431: 3600 hours of adults and 1000
// under 19 with 2 persons last year give 2,33 persons and 1.460,48 of
// incentive; accepted, the modules screen takes them, recomputes the
// module's yield (2,33 × 3.823,25 = 8.908,17) and is unsaved; the save
// stores them. Agreement hours of 0 leave the results as they were.
TEST_F(Actividades, RegulaPerAsaEscribeEnModulos) {
    SesionCategoria s;
    modulosCon(s, "6431");
    ModeloPantalla& m = s.modelo();
    ASSERT_TRUE(s.ciclo().regGrabar());
    SesionRegulaPerAsa r(m, 1);
    r.activar();
    ModeloPantalla& c = r.modelo();
    EXPECT_EQ(c.texto(8), "3823,25");
    EXPECT_EQ(c.texto(7), "1800");
    teclear(c, 0, "3600");
    teclear(c, 2, "1000");
    teclear(c, 6, "2");
    EXPECT_EQ(r.textoPersonas(), "2,33");
    EXPECT_EQ(r.textoIncentivo(), "1.460,48");
    teclear(c, 7, "0");
    EXPECT_EQ(r.textoPersonas(), "2,33");
    teclear(c, 7, "1800");
    r.aceptar();
    EXPECT_EQ(m.texto(14), "2,33");
    EXPECT_EQ(m.texto(28), "8.908,17");
    EXPECT_EQ(m.texto(40), "1.460,48");
    EXPECT_EQ(m.texto(55), "3600");
    EXPECT_EQ(m.texto(56), "1000");
    EXPECT_EQ(m.texto(59), "1800");
    EXPECT_TRUE(m.sinGrabar());
    ASSERT_TRUE(s.ciclo().regGrabar());
    auto t = db::abrirDynaset(bd, "SELECT * FROM \"Actividades Estimacion Objetiva\"");
    EXPECT_EQ(t.moneda("NumeroUnidades1"), Moneda(2.33));
    EXPECT_EQ(t.moneda("NetoModulo1"), Moneda(8908.17));
    EXPECT_EQ(t.moneda("IncentivosEmpleo"), Moneda(1460.48));
    EXPECT_EQ(t.moneda("ANumPerAnoAnteriorMod1"), Moneda(2));
}

// The two staff modules of epigraph 6441: module 1 at 3600 hours (2
// persons) with module 2 at 1 person, or module 2 at 1800 hours (1 person)
// with module 1 at 2; 1 person last year in each: the incentive of both is
// 2.936,83 (see EscalaDePersonal and PersonasEIncentivo). What goes back as
// last year's persons is what was typed.
TEST_F(Actividades, RegulaPerAsaDosModulosDePersonal) {
    filaModulos("6441", ", NumeroUnidades1, NumeroUnidades2, ANumPerAnoAnteriorMod1, ANumPerAnoAnteriorMod2",
                {mon(2), mon(1), mon(1), mon(1)});
    struct Caso { int modo; int unidades; const char* horas; } casos[] = {{2, 14, "3600"}, {3, 15, "1800"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        SesionCategoria s;
        abrir(s, 5, "12", &legal);
        s.tecla(0, kTeclaIntro);  // the yields per unit from the reference
        SesionRegulaPerAsa r(s.modelo(), c.modo);
        r.activar();
        EXPECT_EQ(r.modelo().texto(6), "1");
        teclear(r.modelo(), 0, c.horas);
        EXPECT_EQ(r.textoIncentivo(), "2.936,83");
        r.aceptar();
        EXPECT_EQ(s.modelo().texto(40), "2.936,83");
        EXPECT_EQ(s.modelo().texto(c.unidades), c.modo == 2 ? "2,00" : "1,00");
        EXPECT_EQ(s.modelo().texto(c.modo == 2 ? 58 : 63), "1");
    }
}

// The tables calculator starts from the screen's capacity, tables and days,
// or the days of activity, or 366; accepted, the fourth module's units and
// yield (100 × 200,00) and the breakdown go back to the unsaved screen.
TEST_F(Actividades, RegulaMesasEscribeEnModulos) {
    struct Caso { const char* dias; const char* diasActividad; const char* empieza; } casos[] = {
        {"0", "200", "200"}, {"0", "0", "366"}, {"120", "200", "120"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empieza);
        SesionCategoria s;
        modulosCon(s, "6721");
        ModeloPantalla& m = s.modelo();
        m.ponerTexto(67, c.dias);
        m.ponerTexto(68, c.diasActividad);
        SesionRegulaMesas r(m);
        r.activar();
        EXPECT_EQ(r.modelo().texto(2), c.empieza);
    }
    SesionCategoria s;
    modulosCon(s, "6721");
    ModeloPantalla& m = s.modelo();
    ASSERT_TRUE(s.ciclo().regGrabar());
    SesionRegulaMesas r(m);
    r.activar();
    teclear(r.modelo(), 0, "40");
    teclear(r.modelo(), 1, "10");
    EXPECT_EQ(r.textoUnidades(), "100,00");
    teclear(r.modelo(), 2, "183");
    EXPECT_EQ(r.textoUnidades(), "50,00");
    teclear(r.modelo(), 2, "366");
    r.aceptar();
    EXPECT_EQ(m.texto(17), "100,00");
    EXPECT_EQ(m.texto(31), "20.000,00");
    EXPECT_EQ(m.texto(65), "40");
    EXPECT_EQ(m.texto(66), "10");
    EXPECT_EQ(m.texto(67), "366");
    EXPECT_TRUE(m.sinGrabar());
}

// A line's yield is its income × its index (10.000,00 × 0,26 = 2.600,00),
// again when the index changes, also on product 16.
TEST_F(Actividades, AgrariasRendimientoDeCadaLinea) {
    SesionCategoria s;
    abrir(s, 6);
    ModeloPantalla& m = s.modelo();
    teclear(m, 23, "10.000,00");
    teclear(m, 40, "0,26");
    EXPECT_EQ(m.texto(57), "2.600,00");
    teclear(m, 40, "0,5");
    EXPECT_EQ(m.texto(57), "5.000,00");  // 10.000 × 0,5
    teclear(m, 90, "1.000,00");
    teclear(m, 91, "0,1");
    EXPECT_EQ(m.texto(92), "100,00");
    teclear(m, 81, "200,00");
    teclear(m, 84, "0,25");
    EXPECT_EQ(m.texto(87), "50,00");
}

// The class decides the product lines that take typing; the income and
// yield of the others are cleared, their indices kept; a class the list
// does not have changes no field's state but still clears the disabled ones.
TEST_F(Actividades, AgrariasLineasDeCadaClase) {
    SesionCategoria s;
    abrir(s, 6);
    ModeloPantalla& m = s.modelo();
    // A new row's class is the first: everything but the forestry lines.
    EXPECT_TRUE(m.campo(23)->habilitado);
    EXPECT_FALSE(m.campo(27)->habilitado);
    EXPECT_TRUE(m.campo(90)->habilitado);
    teclear(m, 24, "5.000,00");
    teclear(m, 41, "0,50");
    EXPECT_EQ(m.texto(58), "2.500,00");
    m.ponerTexto(4, "Ganadería independiente");
    EXPECT_EQ(m.texto(24), "0,00");
    EXPECT_EQ(m.texto(41), "0,50");
    EXPECT_EQ(m.texto(58), "0,00");
    EXPECT_TRUE(m.campo(23)->habilitado);
    EXPECT_FALSE(m.campo(24)->habilitado);

    // Fields by class: the livestock line 1 (23), product 2 (24), the
    // forestry line 4 (27), product 13 on leased land (81), 14 (82), 15 (83), 16 (90).
    const int campos[] = {23, 24, 27, 81, 82, 83, 90};
    struct Caso { const char* clave; bool habilitados[7]; } casos[] = {
        {"Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.", {1, 1, 0, 1, 1, 1, 1}},
        {"Actividad forestal susceptible de estar incluida en el R.E.A.G.P.", {0, 0, 1, 0, 0, 1, 0}},
        {"Ganadería independiente", {1, 0, 0, 0, 0, 0, 0}},
        {"Servicios de cría,guarda y engorde de ganado", {0, 0, 0, 0, 0, 0, 1}},
        {"Otros servicios y actividades excluidas del R.E.A.G.P.", {0, 0, 0, 0, 1, 1, 1}},
        {"Otros trabajos actividad forestal excluidos del R.E.A.G.P.", {0, 0, 0, 0, 1, 1, 0}},
        {"Cedente en las actividades agrícolas en régimen de aparcería", {1, 1, 0, 1, 0, 0, 0}},
        {"Cedente en las actividades forestales en régimen de aparcería", {0, 0, 1, 0, 0, 0, 0}},
        {"Transformación productos naturales", {1, 1, 1, 1, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        m.ponerTexto(4, QString::fromUtf8(c.clave));
        for (int k = 0; k < 7; ++k) EXPECT_EQ(m.campo(campos[k])->habilitado, c.habilitados[k]) << c.clave << " " << campos[k];
    }
    // Product 14 (82, index 85, yield 88), disabled, with values again.
    m.ponerTexto(85, "0,40");
    m.ponerTexto(82, "100,00");
    EXPECT_EQ(m.texto(88), "40,00");
    m.ponerTexto(4, "");
    EXPECT_FALSE(m.campo(82)->habilitado);
    EXPECT_TRUE(m.campo(23)->habilitado);
    EXPECT_EQ(m.texto(82), "0,00");
    EXPECT_EQ(m.texto(85), "0,40");  // an index is kept
    EXPECT_EQ(m.texto(88), "0,00");
    EXPECT_EQ(s.seleccionAlEntrar(119), 1);
}

// Fields 6 to 12 take nothing while the field seven places on is blank.
TEST_F(Actividades, AgrariasTecleoCondicionado) {
    SesionCategoria s;
    abrir(s, 6);
    ModeloPantalla& m = s.modelo();
    m.ponerTexto(16, "");
    EXPECT_TRUE(s.tecla(9, kTeclaCinco).consumida);
    m.ponerTexto(16, "No");
    EXPECT_FALSE(s.tecla(9, kTeclaCinco).consumida);
}

}  // namespace vex::prueba
