// The generation run: which stored returns get a file, the questions asked
// when one code was chosen, each code's own calculation values, the codes
// that cannot be written (named, the run going on), and the list of files,
// which holds only files that are there.
#include "DeclaracionesPrueba.h"

#include "platform/ServicioMensajes.h"
#include "support/MensajesGuionizados.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

using prueba::Casillas;

namespace {

// The due rules on boxes 199, 135 and 136 of the generation run. A model
// none of whose returns is due is named for the code, so that a run that
// writes nothing says why; a modelo 100 return that keeps the adviser's
// «not obliged» mark (box 1158) with a result (box 98) of 0 is named for
// itself, among the returns not obliged to file that the dialog tells too.
TEST(GenerarFicheros, FicherosDebidos) {
    const char* const sin100 = "E1: ninguna de sus declaraciones se presenta con el modelo 100; no se genera fichero.";
    const char* const sin714 = "E1: no está obligado a presentar el modelo 714; no se genera fichero.";
    const char* const esperaX = "E1: la declaración conjunta espera la cuota de la deducción de residentes en la "
                                "Unión Europea; no se genera fichero.";
    // The mark stands for what the calculation cannot see (art. 96.3.b to d
    // LIRPF); the message says so rather than that the return is within art. 96.
    const char* const noObligado = "E1: no se genera fichero del modelo 100: la declaración de renta individual del "
                                   "declarante tiene «No» en «Indicar si está obligado a declarar» de la pantalla "
                                   "«Importes a Compensar de Ejercicios Anteriores» y no sale a devolver; sus rentas, "
                                   "tal como las recoge la declaración, no superan los límites del artículo 96 de la Ley "
                                   "del IRPF que el programa comprueba; las pensiones compensatorias, los pagadores no "
                                   "obligados a retener y los tipos reducidos de retención (artículo 96.3.b a d) los "
                                   "comprueba quien marca la declaración.";
    const struct {
        const char* persona;
        Casillas casillas;
        const char* claseX;
        bool renta, patrimonio;
        QStringList sinFichero;
        const char* por;
        QStringList noObligadas = {};
    } casos[] = {
        {"A ", {{199, Moneda(1)}, {135, Moneda(1)}}, "", true, false, {sin714}, "ordinary, to be presented"},
        {"A ", {{199, Moneda(2)}, {135, Moneda(1)}}, "", true, false, {sin714}, "simplified, to be presented"},
        {"A ", {{199, Moneda(3)}, {135, Moneda(1)}}, "", false, false, {sin100, sin714}, "199 = 3 is no modality"},
        {"A ", {{199, Moneda(1)}, {135, Moneda(2)}}, "", false, false, {sin100, sin714}, "not to be presented"},
        {"A ", {{199, Moneda(0)}, {135, Moneda(1)}, {136, Moneda(1)}}, "", false, true, {sin100}, "wealth tax alone"},
        {"A ", {{136, Moneda(2)}}, "", false, false, {sin100, sin714}, "136 = 2: no wealth-tax return"},
        {"  ", {{199, Moneda(1)}, {135, Moneda(1)}}, "X", false, false, {esperaX, sin714},
         "joint return waits for its class-X quota"},
        {"A ", {{199, Moneda(1)}, {135, Moneda(1)}}, "X", true, false, {sin714}, "the mark holds the joint return only"},
        {"  ", {{136, Moneda(1)}}, "X", false, true, {sin100}, "the mark does not hold back the wealth-tax file"},
        {"A ", {{199, Moneda(1)}, {135, Moneda(1)}, {1158, Moneda(1)}}, "", false, false, {sin714},
         "marked not obliged, the result 0", {noObligado}},
        {"A ", {{199, Moneda(1)}, {135, Moneda(1)}, {1158, Moneda(1)}, {98, Moneda(-5)}}, "", true, false, {sin714},
         "marked not obliged, a refund"},
    };
    for (const auto& c : casos) {
        prueba::Declaraciones d;
        d.contribuyente(QStringLiteral("E1"));
        d.declaracion(QStringLiteral("E1"), QString::fromLatin1(c.persona), c.casillas);
        const ResultadoGeneracion r =
            d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"), QString::fromLatin1(c.claseX))}, d.opciones());
        int renta = 0, patrimonio = 0;
        for (const prueba::Encargado& e : d.encargados) (e.modelo == Modelo::Renta100 ? renta : patrimonio)++;
        EXPECT_EQ(renta, c.renta ? 1 : 0) << c.por;
        EXPECT_EQ(patrimonio, c.patrimonio ? 1 : 0) << c.por;
        EXPECT_EQ(r.sinFichero, c.sinFichero) << c.por;
        EXPECT_EQ(r.noObligadas, c.noObligadas) << c.por;
        EXPECT_TRUE(r.problemas.isEmpty()) << c.por << ": " << r.problemas.join(u'\n').toStdString();
    }

    // One due return is enough: the joint return owes no wealth tax (136 =
    // 2), the declarant does; and with one model asked the other is not
    // looked at.
    prueba::Declaraciones d;
    d.contribuyente(QStringLiteral("E1"));
    d.declaracion(QStringLiteral("E1"), QStringLiteral("  "), {{136, Moneda(2)}});
    d.declaracion(QStringLiteral("E1"), QStringLiteral("A "), {{136, Moneda(1)}});
    OpcionesGeneracion o = d.opciones();
    o.soloModelo = Modelo::Patrimonio714;
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, o);
    ASSERT_EQ(d.encargados.size(), 1u);
    EXPECT_TRUE(r.sinFichero.isEmpty()) << r.sinFichero.join(u'\n').toStdString();
}

TEST(GenerarFicheros, UnCodigoPreguntaCadaFichero) {
    prueba::Declaraciones d;
    d.contribuyente(QStringLiteral("E1"));
    d.declaracion(QStringLiteral("E1"), QStringLiteral("  "), prueba::kRentaDebida);
    for (const char* p : {"A ", "B "}) d.declaracion(QStringLiteral("E1"), QString::fromLatin1(p), prueba::kRentaYPatrimonio);
    MensajesGuionizados guion;
    // No to the joint return and to the spouse's modelo 100.
    guion.respuestas = {Respuesta::No, Respuesta::Si, Respuesta::No, Respuesta::Si, Respuesta::Si};
    OpcionesGeneracion o = d.opciones();
    o.preguntar = true;
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, o);

    // The three income-tax questions in row order, then the two wealth-tax
    // ones, each closed by one question mark.
    const QStringList esperadas = {
        QStringLiteral("¿Desea generar el fichero de renta conjunta?"),
        QStringLiteral("¿Desea generar el fichero de renta individual del declarante?"),
        QStringLiteral("¿Desea generar el fichero de renta individual del cónyuge?"),
        QStringLiteral("¿Desea generar el fichero de patrimonio del declarante?"),
        QStringLiteral("¿Desea generar el fichero de patrimonio del cónyuge?"),
    };
    ASSERT_EQ(guion.mostrados.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(guion.mostrados[i].texto, esperadas[i]);
        EXPECT_EQ(guion.mostrados[i].titulo, QStringLiteral("Información"));
        EXPECT_EQ(guion.mostrados[i].botones, Botones::SiNo);
    }
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"E1,E1AXXXXXX0", "E1,E1AXXXXXX1", "E1,E1BXXXXXX1"}));
    EXPECT_TRUE(r.problemas.isEmpty());
    EXPECT_TRUE(r.sinFichero.isEmpty());  // a file declined was due all the same
    // Each writer was given its own return's stored row, the model's layout
    // and the declaration date.
    for (const prueba::Encargado& e : d.encargados) {
        EXPECT_EQ(e.personaDeResultados, e.persona);
        EXPECT_EQ(e.lineasPagina1, e.modelo == Modelo::Renta100 ? 1 : 2);
        EXPECT_EQ(e.fecha, QStringLiteral("30/06/2025"));
    }
    EXPECT_TRUE(QFileInfo::exists(d.salida + QStringLiteral("E1BXXXXXX1.714")));
    EXPECT_FALSE(QFileInfo::exists(d.salida + QStringLiteral("E1BXXXXXX0.xml")));
    // A member's questions end with the member's digit and the mark.
    EXPECT_EQ(PreguntaFichero(Modelo::Renta100, calc::TitularDeclaracion::miembro(2)),
              QStringLiteral("¿Desea generar el fichero de renta individual del hijo 2?"));
    EXPECT_EQ(PreguntaFichero(Modelo::Patrimonio714, calc::TitularDeclaracion::miembro(1)),
              QStringLiteral("¿Desea generar el fichero de patrimonio del hijo 1?"));
}

// A person is in one file of each model at most. The joint modelo 100 holds
// the whole household: once it is written, an individual return of the
// code is not asked for and is named; the joint modelo 714 is the
// declarant's (written without a question), the spouse's is her own.
TEST(GenerarFicheros, NadieEnDosFicherosDelMismoModelo) {
    prueba::Declaraciones d;
    d.contribuyente(QStringLiteral("E1"));
    for (const char* p : {"  ", "A ", "B ", "H1"}) d.declaracion(QStringLiteral("E1"), QString::fromLatin1(p), prueba::kRentaYPatrimonio);
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Si, Respuesta::Si, Respuesta::Si};
    OpcionesGeneracion o = d.opciones();
    o.preguntar = true;
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, o);
    QStringList preguntas;
    for (const auto& m : guion.mostrados) preguntas << m.texto;
    EXPECT_EQ(preguntas, QStringList({QStringLiteral("¿Desea generar el fichero de renta conjunta?"),
                                      QStringLiteral("¿Desea generar el fichero de patrimonio del cónyuge?"),
                                      QStringLiteral("¿Desea generar el fichero de patrimonio del hijo 1?")}));
    EXPECT_EQ(prueba::listados(r.ficheros),
              QStringList({"E1,E1XXXXXXX0", "E1,E1XXXXXXX1", "E1,E1BXXXXXX1", "E1,E1H1XXXXX1"}));
    const QString regla = QStringLiteral(", y nadie figura en dos declaraciones del mismo modelo.");
    EXPECT_EQ(r.problemas,
              QStringList({QStringLiteral("E1: No se ha generado el fichero de renta individual del declarante: el "
                                          "declarante ya está en el fichero E1XXXXXXX0.xml de este código") + regla,
                           QStringLiteral("E1: No se ha generado el fichero de renta individual del cónyuge: el cónyuge "
                                          "ya está en el fichero E1XXXXXXX0.xml de este código") + regla,
                           QStringLiteral("E1: No se ha generado el fichero de renta individual del hijo 1: el hijo 1 ya "
                                          "está en el fichero E1XXXXXXX0.xml de este código") + regla,
                           QStringLiteral("E1: No se ha generado el fichero de patrimonio del declarante: el declarante "
                                          "ya está en el fichero E1XXXXXXX1.714 de este código") + regla}));
}

// Without questions (several codes, or "vexcli presentar") the modelo 100
// files are those of the taxation the taxpayer chose. Unchosen, a code
// with a joint and an individual return due gets neither, and is named;
// a code with only one kind due gets it (a single person's own return).
// Its modelo 714 files do not depend on it.
TEST(GenerarFicheros, TributacionElegida) {
    const QString elija = QStringLiteral(
        ": No se ha generado ningún fichero del modelo 100: tiene calculadas la declaración conjunta y las "
        "individuales, y la tributación no está elegida («Tributación renta» de la pantalla «Entrada de Datos» vale "
        "«%1»); elija la tributación conjunta o individual antes de generar el fichero.");
    const struct {
        const char* codigo;
        QVariant tributacion;
        QStringList personas;  // the code's returns: the joint one with its modelo 100 due, the others both
        QStringList ficheros;
        QString problema;
    } casos[] = {
        {"C", QStringLiteral("C-Conjunta"), {"  ", "A ", "B "}, {"C,CXXXXXXXX0", "C,CAXXXXXXX1", "C,CBXXXXXXX1"}, {}},
        {"I", QStringLiteral("I-Individual"), {"  ", "A ", "B "},
         {"I,IAXXXXXXX0", "I,IBXXXXXXX0", "I,IAXXXXXXX1", "I,IBXXXXXXX1"}, {}},
        {"P", QStringLiteral("."), {"  ", "A ", "B "}, {"P,PAXXXXXXX1", "P,PBXXXXXXX1"}, QStringLiteral("P") + elija.arg(".")},
        {"N", QVariant(), {"  ", "A "}, {"N,NAXXXXXXX1"}, QStringLiteral("N") + elija.arg("")},
        {"S", QStringLiteral("."), {"A "}, {"S,SAXXXXXXX0", "S,SAXXXXXXX1"}, {}},
    };
    for (const auto& c : casos) {
        prueba::Declaraciones d;
        d.contribuyente(QString::fromLatin1(c.codigo), QStringLiteral("09"), c.tributacion);
        for (const QString& p : c.personas)
            d.declaracion(QString::fromLatin1(c.codigo), p, p == u"  " ? prueba::kRentaDebida : prueba::kRentaYPatrimonio);
        const ResultadoGeneracion r =
            d.generar({prueba::Declaraciones::calculado(QString::fromLatin1(c.codigo))}, d.opciones());
        EXPECT_EQ(prueba::listados(r.ficheros), c.ficheros) << c.codigo;
        EXPECT_EQ(r.problemas, c.problema.isEmpty() ? QStringList() : QStringList{c.problema}) << c.codigo;
    }
}

// Each document starts with none of the code's auxiliary-sheet lines used:
// what one document took is not missing from the next.
TEST(GenerarFicheros, HojasDeCadaDocumento) {
    prueba::Declaraciones d;
    d.contribuyente(QStringLiteral("E1"), QStringLiteral("09"), QStringLiteral("I-Individual"));
    for (const char* p : {"A ", "B "}) d.declaracion(QStringLiteral("E1"), QString::fromLatin1(p), prueba::kRentaDebida);
    // One line of the declarant's sheet 13, which each document takes.
    d.temporal.ejecutar(QStringLiteral("INSERT INTO \"OtrosResultados\" (\"ClaveRenta\", \"Persona\", \"Campo1\", "
                                       "\"Campo2\", \"Casilla1\", \"Cantidad1\") VALUES ('E1', 'A ', 13, 1, 20, ?)"),
                        {prueba::cantidad(100)});
    OpcionesGeneracion o = d.opciones();
    std::vector<bool> cargadas;
    o.escritores.xml100 = [&, escritor = o.escritores.xml100](EncargoFichero& e) {
        int pagina = 13;
        std::vector<Moneda> casillas(CasillasBloque);
        cargadas.push_back(CargarLineaHoja(e.hojas, EstadoCivil::Casado, pagina, casillas,
                                           calc::TitularDeclaracion::declarante(), std::nullopt));
        return escritor(e);
    };
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, o);
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"E1,E1AXXXXXX0", "E1,E1BXXXXXX0"}));
    EXPECT_EQ(cargadas, (std::vector<bool>{true, true}));
}

TEST(GenerarFicheros, VariosCodigosSinPreguntasConSusPropiosValores) {
    prueba::Declaraciones d;
    for (const char* c : {"E1", "E2"}) {
        d.contribuyente(QString::fromLatin1(c), QStringLiteral("09"), QStringLiteral("C-Conjunta"));
        for (const char* p : {"  ", "A "}) d.declaracion(QString::fromLatin1(c), QString::fromLatin1(p), prueba::kRentaDebida);
    }
    MensajesGuionizados guion;
    OpcionesGeneracion o = d.opciones();
    o.preguntar = true;
    // The run left E1 waiting for a class-X quota, and E2 not: E1's joint
    // return waits and its declarant's is filed; E2's joint return is filed.
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"), QStringLiteral("X")),
                                             prueba::Declaraciones::calculado(QStringLiteral("E2"))},
                                            o);
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"E1,E1AXXXXXX0", "E2,E2XXXXXXX0"}));
    ASSERT_EQ(d.encargados.size(), 2u);
    EXPECT_EQ(d.encargados[0].pendienteClaseX, QStringLiteral("X"));
    EXPECT_EQ(d.encargados[1].pendienteClaseX, QString());
}

// A code that cannot be written is named, and the codes after it still get
// their files.
TEST(GenerarFicheros, CodigosQueNoSePuedenGenerar) {
    prueba::Declaraciones d;
    d.contribuyente(QStringLiteral("E1"));
    d.declaracion(QStringLiteral("E1"), QStringLiteral("A "), prueba::kRentaDebida);
    d.contribuyente(QStringLiteral("SINDEC"));                   // calculated, but nothing stored
    d.contribuyente(QStringLiteral("SINCOM"), QString());        // no community
    d.declaracion(QStringLiteral("SINCOM"), QStringLiteral("A "), prueba::kRentaDebida);
    d.declaracion(QStringLiteral("NADIE"), QStringLiteral("A "), prueba::kRentaDebida);  // not in the register
    d.contribuyente(QStringLiteral("E2"));
    d.declaracion(QStringLiteral("E2"), QStringLiteral("A "), prueba::kRentaDebida);
    calc::ResultadoCodigo fallido;
    fallido.codigo = QStringLiteral("FALLO");
    fallido.motivo = QStringLiteral("El código no se ha podido calcular por lo que sea.");

    const ResultadoGeneracion r = d.generar(
        {prueba::Declaraciones::calculado(QStringLiteral("E1")), prueba::Declaraciones::calculado(QStringLiteral("SINDEC")),
         prueba::Declaraciones::calculado(QStringLiteral("SINCOM")), prueba::Declaraciones::calculado(QStringLiteral("NADIE")),
         fallido, prueba::Declaraciones::calculado(QStringLiteral("e2"))},
        d.opciones());
    // The code is written as the register holds it.
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"E1,E1AXXXXXX0", "E2,E2AXXXXXX0"}));
    EXPECT_EQ(r.ficheros.texto(), QStringLiteral("|E1|E2_@_|E1AXXXXXX0|E2AXXXXXX0"));
    EXPECT_EQ(r.problemas, QStringList({QStringLiteral("SINDEC: No tiene declaraciones calculadas."),
                                        QStringLiteral("SINCOM: No tiene comunidad autónoma."),
                                        QStringLiteral("NADIE: No existe en el registro de contribuyentes."),
                                        QStringLiteral("FALLO: No se ha generado ningún fichero: el código no se ha "
                                                       "podido calcular por lo que sea.")}));
}

// Navarra (14) and the Basque Country (15) are not among the agency's
// community codes of the modelo 100 (tipo_CCAA of Renta2024.xsd: 01 to 13,
// 16 to 20): their income-tax returns are refused before any document is
// made, their wealth-tax file is still written, and the communities on
// either side (13, 16) and the codes after them get their files.
TEST(GenerarFicheros, ComunidadesForalesSinModelo100) {
    prueba::Declaraciones d;
    for (const auto& [codigo, comunidad] : {std::pair{"MUR", "13"}, {"NAV", "14"}, {"PV", "15"}, {"RIO", "16"}}) {
        d.contribuyente(QString::fromLatin1(codigo), QString::fromLatin1(comunidad));
        d.declaracion(QString::fromLatin1(codigo), QStringLiteral("A "), prueba::kRentaYPatrimonio);
    }
    d.declaracion(QStringLiteral("PV"), QStringLiteral("  "), prueba::kRentaDebida);
    const ResultadoGeneracion r = d.generar(
        {prueba::Declaraciones::calculado(QStringLiteral("MUR")), prueba::Declaraciones::calculado(QStringLiteral("NAV")),
         prueba::Declaraciones::calculado(QStringLiteral("PV")), prueba::Declaraciones::calculado(QStringLiteral("RIO"))},
        d.opciones());
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"MUR,MURAXXXXX0", "MUR,MURAXXXXX1", "NAV,NAVAXXXXX1",
                                                         "PV,PVAXXXXXX1", "RIO,RIOAXXXXX0", "RIO,RIOAXXXXX1"}));
    const QString foral = QStringLiteral("tiene régimen foral y su declaración se presenta en la Hacienda Foral, no con "
                                         "el modelo 100 de la Agencia Tributaria.");
    EXPECT_EQ(r.problemas,
              QStringList({QStringLiteral("NAV: No se ha generado el fichero de renta individual del declarante: la "
                                          "comunidad autónoma 14 (Navarra) ") + foral,
                           QStringLiteral("PV: No se ha generado el fichero de renta conjunta: la comunidad autónoma 15 "
                                          "(País Vasco) ") + foral,
                           QStringLiteral("PV: No se ha generado el fichero de renta individual del declarante: la "
                                          "comunidad autónoma 15 (País Vasco) ") + foral}));
    for (const prueba::Encargado& e : d.encargados)
        EXPECT_FALSE(e.modelo == Modelo::Renta100 && (e.codigo == u"NAV" || e.codigo == u"PV")) << e.codigo.toStdString();
}

// Only files that are there are listed; a return whose file was not written
// is named with the writer's reason.
TEST(GenerarFicheros, EscritorQueNoEscribe) {
    prueba::Declaraciones d;
    d.contribuyente(QStringLiteral("E1"));
    d.declaracion(QStringLiteral("E1"), QStringLiteral("A "), prueba::kRentaYPatrimonio);
    OpcionesGeneracion o = d.opciones();
    o.escritores.xml100 = [](EncargoFichero& e) {
        e.nombreBase = QStringLiteral("00000000T0");
        e.motivo = QStringLiteral("El valor «123456» no cabe en un campo de 5 posiciones.");
        return false;
    };
    // Says it wrote a file it did not.
    o.escritores.fichero714 = [](EncargoFichero& e) {
        e.nombreBase = QStringLiteral("00000000T1");
        return true;
    };
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, o);
    EXPECT_TRUE(r.ficheros.vacia());
    EXPECT_EQ(r.ficheros.texto(), QString());
    EXPECT_EQ(r.problemas,
              QStringList({QStringLiteral("E1: No se ha generado el fichero de renta individual del declarante: El valor "
                                          "«123456» no cabe en un campo de 5 posiciones."),
                           QStringLiteral("E1: No se ha generado el fichero de patrimonio del declarante.")}));
}

// A run that asks nothing takes the general database for its codes' writes
// at once. Another user holding it is no fault: the run goes on without
// that transaction and says nothing. Any other refusal to take it is
// reported, once, naming the file, and the files are still written.
TEST(GenerarFicheros, BaseGeneralQueNoSeToma) {
    const struct {
        const char* caso;
        bool bloqueada;  // else: a database that takes no write (query_only)
        size_t informes;
    } casos[] = {{"held by another connection", true, 0}, {"refusing any write", false, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prueba::Declaraciones d;
        MensajesGuionizados guion;
        d.contribuyente(QStringLiteral("E1"));
        d.declaracion(QStringLiteral("E1"), QStringLiteral("A "), prueba::kRentaDebida);
        db::BaseDatos otra;
        if (c.bloqueada) {
            otra.abrir(d.general.ruta());
            otra.iniciarTransaccionEscritura();
        } else {
            d.general.ejecutar(QStringLiteral("PRAGMA query_only = 1"));
        }
        const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, d.opciones());
        EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"E1,E1AXXXXXX0"}));
        EXPECT_TRUE(r.problemas.isEmpty()) << r.problemas.join(u'\n').toStdString();
        ASSERT_EQ(guion.informes.size(), c.informes);
        for (const InformeErrorVentana& i : guion.informes)
            EXPECT_TRUE(i.texto.contains(d.general.ruta())) << i.texto.toStdString();
        EXPECT_TRUE(guion.mostrados.empty());
        if (c.bloqueada) otra.deshacerTransaccion();
    }
}

TEST(GenerarFicheros, FicherosDelProgramaQueFaltan) {
    prueba::Declaraciones d;
    for (const char* c : {"E1", "E2"}) {
        d.contribuyente(QString::fromLatin1(c));
        d.declaracion(QString::fromLatin1(c), QStringLiteral("A "), prueba::kRentaYPatrimonio);
    }
    QFile::remove(d.programa + QStringLiteral("2025/100_Mat"));
    const ResultadoGeneracion r = d.generar({prueba::Declaraciones::calculado(QStringLiteral("E1")),
                                             prueba::Declaraciones::calculado(QStringLiteral("E2"))},
                                            d.opciones());
    // Told once; the other model's files are still written.
    ASSERT_EQ(r.problemas.size(), 1);
    EXPECT_TRUE(r.problemas[0].startsWith(QStringLiteral("Faltan ficheros necesarios para efectuar el listado.")));
    EXPECT_TRUE(r.problemas[0].endsWith(QStringLiteral("2025/100_Mat")));
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList({"E1,E1AXXXXXX1", "E2,E2AXXXXXX1"}));

    // The modelo 100 needs its skeleton and its schema too.
    const struct {
        const char* fichero;
        const char* contenido;  // nullptr: the file is not there
    } casos[] = {{"Renta25.XML", ""}, {"Renta2024.xsd", nullptr}, {"Renta2024.xsd", "<xs:schema>"}};
    for (const auto& k : casos) {
        prueba::Declaraciones s;
        s.contribuyente(QStringLiteral("E1"));
        s.declaracion(QStringLiteral("E1"), QStringLiteral("A "), prueba::kRentaDebida);
        const QString fichero = QStringLiteral("programa/2025/") + QString::fromLatin1(k.fichero);
        if (k.contenido) s.carpeta.escribir(fichero, k.contenido);
        else QFile::remove(s.carpeta.ruta(fichero));
        const ResultadoGeneracion sin = s.generar({prueba::Declaraciones::calculado(QStringLiteral("E1"))}, s.opciones());
        ASSERT_EQ(sin.problemas.size(), 1) << k.fichero;
        EXPECT_TRUE(sin.problemas[0].startsWith(QStringLiteral("Faltan ficheros necesarios para efectuar el listado.")));
        EXPECT_TRUE(sin.problemas[0].contains(QStringLiteral("Fichero: ") + s.carpeta.ruta(fichero))) << sin.problemas[0].toStdString();
        EXPECT_TRUE(s.encargados.empty()) << k.fichero;
    }
}

TEST(FicherosGenerados, FormaDeLaVentanaDeValidacion) {
    // The driver's text of two files C1/N1 and C2/N2, and the validation window's.
    FicherosGenerados f;
    f.anotar(QStringLiteral("C1"), QStringLiteral("N1"));
    f.anotar(QStringLiteral("C2"), QStringLiteral("N2"));
    EXPECT_EQ(f.texto(), QStringLiteral("|C1|C2_@_|N1|N2"));
    EXPECT_EQ(HayPatrimonios(f.texto()), QStringLiteral("C1,N1|C2,N2|"));
    // An entry without a name is left out; no list gives nothing.
    EXPECT_EQ(HayPatrimonios(QStringLiteral("|C1|C2_@_| |N2")), QStringLiteral("C2,N2|"));
    EXPECT_EQ(HayPatrimonios(QString()), QString());
}

TEST(FicherosGenerados, NifQueNombraElFichero) {
    QString motivo;
    EXPECT_EQ(NombreBaseFichero(QStringLiteral(" 00000000t "), Modelo::Renta100, &motivo), QStringLiteral("00000000T0"));
    EXPECT_EQ(NombreBaseFichero(QStringLiteral("X1234567L"), Modelo::Patrimonio714, &motivo), QStringLiteral("X1234567L1"));
    for (const char* nif : {"", "1234567L", "00000000T1", "../000000", "0000 000T", "0000000ÑT"}) {
        motivo.clear();
        EXPECT_EQ(NombreBaseFichero(QString::fromUtf8(nif), Modelo::Renta100, &motivo), QString()) << nif;
        EXPECT_TRUE(motivo.contains(QStringLiteral("ha de tener nueve letras o cifras"))) << nif;
    }
    // A DNI's control letter is checked for both models: 12345678 mod 23 =
    // 14, the letter Z; a NIE or an entity's NIF is not checked here.
    for (Modelo m : {Modelo::Renta100, Modelo::Patrimonio714}) {
        motivo.clear();
        EXPECT_EQ(NombreBaseFichero(QStringLiteral("12345678A"), m, &motivo), QString());
        EXPECT_EQ(motivo, QStringLiteral("el NIF «12345678A» no es correcto: su letra de control es «Z»."));
        EXPECT_EQ(NombreBaseFichero(QStringLiteral("12345678z"), m, &motivo), QStringLiteral("12345678Z") + DigitoFichero(m));
        EXPECT_EQ(NombreBaseFichero(QStringLiteral("B12345674"), m, &motivo), QStringLiteral("B12345674") + DigitoFichero(m));
    }
}

}  // namespace

}  // namespace vex::presentacion
