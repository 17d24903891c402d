// Free text reduced to the character set of the tax agency's files.
#include "base/Normalizar.h"

#include <gtest/gtest.h>

using namespace vex;
using Qt::StringLiterals::operator""_s;

TEST(NormalizarTexto, Casos) {
    struct Caso { QString texto; QString esperado; const char* deDonde; } casos[] = {
        {u"  María   José  Núñez Ibáñez  "_s, u"Maria Jose Nuñez Ibañez"_s,
         "outer blanks gone, inner runs single, plain vowels, ñ kept"},
        {u"Cª Gral. 1ª"_s, u"Ca Gral. 1a"_s, "ª becomes a"},
        {u"¿Qué? 5€"_s, u"Que 5"_s, "inverted question mark, ? and euro dropped"},
        {u"¿ hola"_s, u" hola"_s, "dropped first character followed by a blank keeps the blank"},
        {u"ñçÑÇ pingüino PINGÜINO"_s, u"ñçÑÇ pinguino PINGUINO"_s, "ñ, ç and capitals kept; ü -> u"},
        {u"àäâ ÈËÊ ìïî ÓÖÔøº ùû ýÿÝŸ"_s, u"aaa EEE iii OOOoo uu yyYY"_s, "the replacement table"},
        {u"æÆ·`´"_s, u"aeAE.''"_s, "two-letter replacements and marks"},
        {u"a\tb\r\nc"_s, u"abc"_s, "controls dropped"},
        {u"O'Neil: (A-1), x@y/z; 2."_s, u"O'Neil: (A-1), x@y/z; 2."_s, "allowed punctuation as it is"},
        {u"a ß b"_s, u"a b"_s, "a dropped character between blanks leaves one blank"},
        {u""_s, u""_s, "empty"},
    };
    for (const auto& c : casos) EXPECT_EQ(NormalizarTexto(c.texto), c.esperado) << c.deDonde;
}

TEST(NombreFicheroValido, CaracteresProhibidos) {
    EXPECT_TRUE(NombreFicheroValido(u"Declaración 2024.pdf"_s));
    EXPECT_TRUE(NombreFicheroValido(u""_s));
    for (const QString& c : {u"\\"_s, u"/"_s, u":"_s, u"*"_s, u"?"_s, u"\""_s, u"<"_s, u">"_s, u"|"_s})
        EXPECT_FALSE(NombreFicheroValido(u"a"_s + c + u"b"_s)) << c.toStdString();
}
