// NIF control letter, bank-account control digits and IBAN check digits.
#include "base/Nif.h"

#include "platform/ServicioMensajes.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using Qt::StringLiterals::operator""_s;

namespace {

// Accounts whose control digits and IBAN were checked with an independent
// computation of the standard CCC weights and of ISO 7064 MOD 97-10 on the
// whole number (the first one is the usual published IBAN example).
struct CuentaConocida { const char* cuenta; const char* iban; };
const CuentaConocida kCuentas[] = {
    {"21000418450200051332", "ES91"},
    {"21000813610123456789", "ES79"},
    {"00491500051234567892", "ES60"},
    {"20852066623456789011", "ES17"},
    {"00000000000000000000", "ES82"},  // every digit zero: both control digits 0
};

}  // namespace

TEST(ValidarNif, SinPreguntaCuandoNoHayLetraErronea) {
    MensajesGuionizados guion;
    struct Caso { const char* entrada; const char* esperado; const char* deDonde; } casos[] = {
        {"12345678", "12345678Z", "eight digits get their letter (12345678 mod 23 = 14)"},
        {"00000000", "00000000T", "remainder 0 is the first letter of the table"},
        {"87654321", "87654321X", "letter table position 21"},
        {"  12345678z ", "12345678Z", "correct NIF in lower case with blanks: trimmed, upper-cased"},
        {"12345678Z", "12345678Z", "correct NIF unchanged"},
        {"123456780000", "12345678Z", "longer text cut to eight digits and the letter, no question"},
        {"x1234567l", "X1234567L", "NIE form X: only upper-cased"},
        {"Y1234567X", "Y1234567X", "NIE form Y passes untouched"},
        {"Z1234567R", "Z1234567R", "NIE form Z passes untouched"},
        {"K1234567A", "K1234567A", "K/L/M forms begin with a letter: untouched"},
        {"b12345678", "B12345678", "entity NIF (CIF) beginning with a letter: untouched"},
        {"1234567", "1234567", "fewer than eight characters"},
        {"", "", "empty"},
        {"1234567A9", "1234567A9", "first eight are not a number"},
        {"-1234567", "-1234567", "a sign is not a DNI number"},
        {"1234.567", "1234.567", "a point is not a DNI number"},
    };
    for (const auto& c : casos) {
        QString texto = QString::fromUtf8(c.entrada);
        EXPECT_EQ(ValidarNif(texto), QString::fromUtf8(c.esperado)) << c.deDonde;
        EXPECT_EQ(texto, QString::fromUtf8(c.entrada).toUpper().trimmed()) << "caller's text: " << c.deDonde;
    }
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(ValidarNif, LetraErroneaPreguntaYRespetaLaRespuesta) {
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Si, Respuesta::No};
    EXPECT_EQ(ValidarNif(QStringLiteral("12345678a")), "12345678Z");
    EXPECT_EQ(ValidarNif(QStringLiteral("12345678A")), "12345678A");
    ASSERT_EQ(guion.mostrados.size(), 2u);
    const auto& m = guion.mostrados[0];
    // Two blanks before and after each quoted character.
    EXPECT_EQ(m.texto, QStringLiteral("El dígito de control  'A'  de este Dni es erróneo, el correcto es  'Z'. ¿Desea cambiarlo?"));
    EXPECT_EQ(m.titulo, QStringLiteral("Información"));
    EXPECT_EQ(m.botones, Botones::SiNo);
    EXPECT_EQ(m.icono, Icono::Informacion);
}

// A NIF is nine letters or digits with its control character. The letters
// are those of the remainder of the number by 23 in "TRWAGMYFPDXBNJZSQVHLCKE":
// 22222222 = 23 × 966183 + 13 → J; 12345678 = 23 × 536768 + 14 → Z; a NIE
// puts X, Y, Z as 0, 1, 2 in front: X1234567 → 1234567 = 23 × 53676 + 19 → L,
// Y1234567 → 11234567 = 23 × 488459 + 10 → X, Z1234567 → 21234567 = 23 ×
// 923242 + 1 → R; a K, L or M NIF takes the seven digits alone (→ L). An
// entity's control of 1234567: odd places 1, 3, 5, 7 doubled are 2, 6, 10,
// 14, whose digits add 14; even places 2 + 4 + 6 = 12; 10 less the last digit
// of 26 is 4, its letter the fifth of "JABCDEFGHI", D. Of 5881850: 10, 16,
// 16, 0 add 1 + 7 + 7 + 0 = 15, and 8 + 1 + 5 = 14; 29 gives 1.
TEST(MotivoNifNoValido, NueveCaracteresConSuControl) {
    const struct Caso { const char* nif; const char* motivo; } casos[] = {
        {"22222222J", ""}, {"22222222j", ""}, {" 12345678Z ", ""},
        {"X1234567L", ""}, {"Y1234567X", ""}, {"Z1234567R", ""}, {"K1234567L", ""},
        {"B12345674", ""}, {"B1234567D", ""}, {"A58818501", ""},
        {"22222222", "le falta su letra de control, «J»"},
        {"2222222J", "ha de tener nueve letras o cifras"},
        {"22222222-J", "ha de tener nueve letras o cifras"},
        {"", "ha de tener nueve letras o cifras"},
        {"22222222K", "su letra de control es «J»"},
        {"X1234567T", "su letra de control es «L»"},
        {"B12345675", "su carácter de control es «4» o «D»"},
        {"1234567AB", "un DNI ha de tener ocho cifras y su letra de control"},
        {"X123456AL", "tras su primera letra ha de tener siete cifras"},
        {"I12345678", "no empieza como un NIF (una cifra, o una de las letras A-H, J-N, P-S o U-Z)"},
    };
    for (const Caso& c : casos) EXPECT_EQ(MotivoNifNoValido(QString::fromUtf8(c.nif)), QString::fromUtf8(c.motivo)) << c.nif;
}

TEST(ValidarDCBanco, DigitosDeCuentasConocidas) {
    MensajesGuionizados guion;
    for (const auto& c : kCuentas) {
        const QString t = QString::fromLatin1(c.cuenta);
        EXPECT_EQ(ValidarDCBanco(t.mid(0, 4), t.mid(4, 4), QString(), t.mid(10), false), t.mid(8, 2)) << c.cuenta;
        EXPECT_EQ(ValidarDCBanco(t.mid(0, 4), t.mid(4, 4), t.mid(8, 2), t.mid(10), true), t.mid(8, 2)) << c.cuenta;
    }
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(ValidarDCBanco, CasosLimite) {
    MensajesGuionizados guion;
    // Given digits blank: the computed ones, silently.
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"0418"_s, u"  "_s, u"0200051332"_s, true), "45");
    // A part blank or not a number: the given digits, whatever they are.
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"  "_s, u"99"_s, u"0200051332"_s, true), "99");
    EXPECT_EQ(ValidarDCBanco(u"21A0"_s, u"0418"_s, u"x"_s, u"0200051332"_s, true), "x");
    // Wrong digits without asking.
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"0418"_s, u"12"_s, u"0200051332"_s, false), "**");
    // Short parts are completed with zeros on the right: "21" is "2100", "418" is "4180".
    EXPECT_EQ(ValidarDCBanco(u"21"_s, u"0418"_s, u""_s, u"0200051332"_s, false), "45");
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"0418"_s, u""_s, u"020005133"_s,  false),
              ValidarDCBanco(u"2100"_s, u"0418"_s, u""_s, u"0200051330"_s, false));
    EXPECT_TRUE(guion.mostrados.empty());

    // Entity, office and account are trimmed in the caller's variables too.
    QString e = u" 2100 "_s, o = u"0418 "_s, c = u" 0200051332"_s;
    EXPECT_EQ(ValidarDCBanco(e, o, u"45"_s, c, false), "45");
    EXPECT_EQ(e, "2100");
    EXPECT_EQ(o, "0418");
    EXPECT_EQ(c, "0200051332");
}

TEST(ValidarDCBanco, PreguntaAlSerDistintos) {
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Si, Respuesta::No};
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"0418"_s, u"12"_s, u"0200051332"_s, true), "45");
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"0418"_s, u"12"_s, u"0200051332"_s, true), "12");
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[0].texto,
              QStringLiteral("El dígito de control 12 de la cuenta bancaria no es correcto.\n¿Desea reemplazarlo por 45?"));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Información"));
    EXPECT_EQ(guion.mostrados[0].botones, Botones::SiNo);
}

TEST(ValidarDCBanco, NumeroConPuntoOComaAvisaYDevuelveVacio) {
    MensajesGuionizados guion;
    EXPECT_EQ(ValidarDCBanco(u"21.0"_s, u"0418"_s, u"45"_s, u"0200051332"_s, true), "");
    EXPECT_EQ(ValidarDCBanco(u"2100"_s, u"0418"_s, u"45"_s, u"02000,1332"_s, true), "");
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("La cuenta corriente ha de ser numérica."));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Información"));
}

TEST(ValidarCuentaBancaria, CorrigeLosDigitosDeControl) {
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Si, Respuesta::No};
    EXPECT_EQ(ValidarCuentaBancaria(u"21000418990200051332"_s), "21000418450200051332");
    EXPECT_EQ(ValidarCuentaBancaria(u" 21000418990200051332 "_s), "21000418990200051332");  // No keeps them
    EXPECT_EQ(ValidarCuentaBancaria(u"21000418  0200051332"_s), "21000418450200051332");   // blank: silent
    EXPECT_EQ(ValidarCuentaBancaria(u"2100041845020005133"_s), "2100041845020005133");     // 19: unchanged
    EXPECT_EQ(guion.mostrados.size(), 2u);
}

TEST(NumerosPaisIBAN, LetrasComoNumeros) {
    EXPECT_EQ(NumerosPaisIBAN(u"ES"_s), "142800");  // the letters of Spain
    EXPECT_EQ(NumerosPaisIBAN(u"es"_s), "142800");
    EXPECT_EQ(NumerosPaisIBAN(u"AZ"_s), "103500");
    EXPECT_EQ(NumerosPaisIBAN(u"E1"_s), "");
    EXPECT_EQ(NumerosPaisIBAN(u"12"_s), "");
    EXPECT_EQ(NumerosPaisIBAN(u"ESP"_s), "");
    EXPECT_EQ(NumerosPaisIBAN(u"Ñ1"_s), "");
    EXPECT_EQ(NumerosPaisIBAN(u"ÑA"_s), "");
}

TEST(ValidarIBAN, DigitosDeControlIso13616) {
    for (const auto& c : kCuentas)
        EXPECT_EQ(ValidarIBAN(u"ES"_s, QString::fromLatin1(c.cuenta)), QString::fromLatin1(c.iban)) << c.cuenta;
    EXPECT_EQ(ValidarIBAN(u"es"_s, u"2100 0418 45 0200051332"_s), "ES91");  // blanks removed, code upper-cased
}

TEST(ValidarIBAN, CuentasNoValidas) {
    EXPECT_EQ(ValidarIBAN(u"ES"_s, u"2100041845020005133"_s), "");   // 19 digits
    EXPECT_EQ(ValidarIBAN(u"ES"_s, u"2100041845020005133A"_s), "");  // a letter
    EXPECT_EQ(ValidarIBAN(u"ES"_s, u"2100041845020005133."_s), "");  // a point
    EXPECT_EQ(ValidarIBAN(u"E1"_s, u"21000418450200051332"_s), "");  // country with a digit
    EXPECT_EQ(ValidarIBAN(u""_s, u"21000418450200051332"_s), "");
}
