// The joint-versus-individual summary: the hand-over text, the preselected
// taxation and the acceptance that stores it in the taxpayer record.
#include "results/ResumenTributacion.h"

#include "results/ContribuyenteResultados.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <map>

using namespace vex;

namespace vex::resultados {

namespace {

// The summary rows with only their results (item 16) and modality (17).
std::vector<ItemsResumen> itemsDe(std::initializer_list<double> resultados) {
    std::vector<ItemsResumen> f;
    for (double r : resultados) {
        ItemsResumen i{};
        i[16] = Moneda(r);
        i[17] = Moneda(r == 0 ? 0 : 1);
        f.push_back(i);
    }
    return f;
}

struct ContribuyenteResumen : ContribuyenteResultados {
    std::map<int, QString> campos;
    int grabados = 0;
    bool grabarFunciona = true;
    QString texto(int i) const override {
        const auto it = campos.find(i);
        return it == campos.end() ? QString() : it->second;
    }
    void ponerTexto(int i, const QString& t) override { campos[i] = t; }
    bool grabar() override {
        ++grabados;
        return grabarFunciona;
    }
};

}  // namespace

TEST(ResumenTributacion, TextoDeTraspaso) {
    EXPECT_EQ(ImportePlano(Moneda(1234.5)), QStringLiteral("1234,5"));
    EXPECT_EQ(ImportePlano(Moneda(-300)), QStringLiteral("-300"));
    EXPECT_EQ(ImportePlano(Moneda(0.0001)), QStringLiteral("0,0001"));
    EXPECT_EQ(ImportePlano(Moneda()), QStringLiteral("0"));

    // Joint, declarant and spouse: six rows of 18 fields all the same.
    std::vector<ItemsResumen> tres = itemsDe({150, -300, 200});
    tres[1][17] = Moneda(2);
    const QString texto = TextoResumen(tres);
    const QStringList campos = CamposResumen(texto);
    EXPECT_EQ(campos.size(), 108);
    EXPECT_TRUE(texto.endsWith(QLatin1Char('|')));
    EXPECT_EQ(campos.at(16), QStringLiteral("150"));
    EXPECT_EQ(campos.at(17), QStringLiteral("Ordinaria"));
    EXPECT_EQ(campos.at(34), QStringLiteral("-300"));
    EXPECT_EQ(campos.at(35), QStringLiteral("Simplificada"));
    EXPECT_EQ(campos.at(53), QStringLiteral("Ordinaria"));
    EXPECT_EQ(campos.at(70), QStringLiteral("0"));  // the first member's row does not exist
    EXPECT_EQ(campos.at(71), QString());
    EXPECT_EQ(ImporteCampo(campos, 34), Moneda(-300));

    // A household with five members filing (rows 3 to 7) hands every one over.
    EXPECT_EQ(CamposResumen(TextoResumen(itemsDe({1, 2, 3, 4, 5, 6, 7, 8}))).size(), 144);
}

// The cases are the summary's own examples: the joint result J beside the
// individual results, whose sum is S.
TEST(ResumenTributacion, Preseleccion) {
    struct Caso {
        std::vector<ItemsResumen> filas;
        bool conjunta;
        const char* porque;
    };
    std::vector<ItemsResumen> soltero = itemsDe({0, 250});
    soltero[1][4] = Moneda(1000);
    std::vector<ItemsResumen> nada = itemsDe({0, 0, 0});
    std::vector<ItemsResumen> soloDeclarante = itemsDe({0, 0});
    soloDeclarante[1][10] = Moneda(500);  // a savings base to compare
    const Caso casos[] = {
        {itemsDe({150, 100, 60}), true, "J 150 < S 160"},
        {itemsDe({160, 100, 60}), true, "J 160 = S 160: a tie keeps the joint return"},
        {itemsDe({150, 80, 60}), false, "J 150 > S 140"},
        {itemsDe({-500, -200, -250}), true, "J -500 < S -450"},
        {soltero, false, "no joint return (J 0, joint yields 0)"},
        {nada, true, "nothing individual to compare"},
        {soloDeclarante, false, "J 0 and joint yields 0, the declarant has a savings base"},
        // Members past the third count as well: J 100 against 40 + 40 + 30 = 110.
        {itemsDe({100, 40, 40, 0, 0, 0, 0, 30}), true, "the fifth member's return counts"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PreseleccionConjunta(CamposResumen(TextoResumen(c.filas))), c.conjunta) << c.porque;
    // A short or empty text leaves every sum at zero: the joint return.
    EXPECT_TRUE(PreseleccionConjunta(CamposResumen(QStringLiteral("1|2|"))));
}

// "Tributación renta" chosen has only that taxation calculated: the other is
// the one without a modality in every row of its kind.
TEST(ResumenTributacion, TributacionSinCalcular) {
    using T = Tributacion;
    const struct {
        std::vector<ItemsResumen> filas;
        std::optional<T> falta;
        const char* porque;
    } casos[] = {
        {itemsDe({150, 100, 60}), std::nullopt, "both calculated"},
        {itemsDe({150}), T::Individual, "only the joint return"},
        {itemsDe({0, 100, 60}), T::Conjunta, "only the individual returns"},
        {itemsDe({0, 0, 0, 0, 40}), T::Conjunta, "only a member's return"},
        {itemsDe({0, 0, 0}), std::nullopt, "no return at all"},
    };
    for (const auto& c : casos) EXPECT_EQ(TributacionSinCalcular(CamposResumen(TextoResumen(c.filas))), c.falta) << c.porque;
    EXPECT_EQ(AvisoSinCalcular(T::Individual), QStringLiteral("No se ha calculado la tributación individual"));
    EXPECT_EQ(AvisoSinCalcular(T::Conjunta), QStringLiteral("No se ha calculado la tributación conjunta"));
}

TEST(ResumenTributacion, AceptarYRechazar) {
    const QString pregunta = QStringLiteral("La opción de tributación elegida es ");
    const QString compensacion = QStringLiteral("¿Desea aplicar compensación entre Cónyuges?");
    struct Caso {
        const char* porque;
        bool conjunta;
        double declarante, conyuge;
        std::deque<Respuesta> respuestas;
        bool grabarFunciona;
        bool guardada;
        QStringList preguntas;
        const char* tributacion;
        const char* compensa;
        const char* estadoCivil = "Casado";  // as the taxpayer screen shows it
    };
    const Caso casos[] = {
        {"declined: every field as it was, nothing saved", false, -300, 200, {Respuesta::No}, true, false,
         {pregunta + "INDIVIDUAL"}, "Conjunta", "Sí"},
        {"joint: no compensation question", true, -300, 200, {Respuesta::Si}, true, true, {pregunta + "CONJUNTA"},
         "Conjunta", "No"},
        {"married, individual, opposite signs: asked and granted", false, -300, 200, {Respuesta::Si, Respuesta::Si},
         true, true, {pregunta + "INDIVIDUAL", compensacion}, "Individual", "Sí"},
        {"married, individual, opposite signs: asked and refused", false, 200, -0.01, {Respuesta::Si, Respuesta::No},
         true, true, {pregunta + "INDIVIDUAL", compensacion}, "Individual", "No"},
        {"married, individual, 0 and 200: not asked", false, 0, 200, {Respuesta::Si}, true, true,
         {pregunta + "INDIVIDUAL"}, "Individual", "No"},
        {"the save fails: every field as it was", false, 0, 200, {Respuesta::Si}, false, false,
         {pregunta + "INDIVIDUAL"}, "Conjunta", "Sí"},
        // Compensation is offered between married spouses only, not to an unmarried couple.
        {"unmarried couple, individual, opposite signs: not asked", false, -300, 200, {Respuesta::Si}, true, true,
         {pregunta + "INDIVIDUAL"}, "Individual", "No", "Pareja de hecho"},
    };
    for (const Caso& c : casos) {
        MensajesGuionizados guion;
        guion.respuestas = c.respuestas;
        ContribuyenteResumen f;
        f.grabarFunciona = c.grabarFunciona;
        f.campos = {{campo::EstadoDeclaracion, QStringLiteral("Listada")},
                    {campo::Tributacion, QStringLiteral("Conjunta")},
                    {campo::Compensacion, QStringLiteral("Sí")},
                    {campo::EstadoCivil, QString::fromUtf8(c.estadoCivil)}};
        const QStringList campos = CamposResumen(TextoResumen(itemsDe({100, c.declarante, c.conyuge})));
        EXPECT_EQ(AceptarTributacion(f, c.conjunta, campos), c.guardada) << c.porque;
        QStringList preguntas;
        for (const auto& m : guion.mostrados) {
            preguntas << m.texto;
            EXPECT_EQ(m.titulo, QStringLiteral("Información"));
        }
        EXPECT_EQ(preguntas, c.preguntas) << c.porque;
        EXPECT_EQ(f.texto(campo::Tributacion), QString::fromUtf8(c.tributacion)) << c.porque;
        EXPECT_EQ(f.texto(campo::Compensacion), QString::fromUtf8(c.compensa)) << c.porque;
        EXPECT_EQ(f.texto(campo::EstadoDeclaracion), c.guardada ? QStringLiteral("Pendiente") : QStringLiteral("Listada"))
            << c.porque;
        EXPECT_EQ(f.grabados, c.respuestas.front() == Respuesta::Si ? 1 : 0) << c.porque;
    }
}

}  // namespace vex::resultados
