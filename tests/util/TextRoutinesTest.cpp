/*
 * Drives the text routines through one table-driven loop. Each case carries a label for the
 * failure trace, the routine wrapped as a QString-to-QString function, and UTF-16 input and
 * expected output, so accented and non-Latin characters can be written directly. Routines that
 * take a width or padding characters are adapted with std::bind, which lets every case share the
 * same runCases loop.
 */
#include "util/TextRoutines.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zolt::util;

namespace {

// The label exists only for SCOPED_TRACE, so a failure names the case.
struct Case
{
    const char *routine;
    // std::function holds both plain routines and the bound ones from PaddingAndCutting.
    std::function<QString(const QString &)> apply;
    const char16_t *input;
    const char16_t *expected;
};

void runCases(std::initializer_list<Case> cases)
{
    for (const auto &c : cases) {
        const QString input = QString::fromUtf16(c.input);
        SCOPED_TRACE(std::string(c.routine) + "(\"" + input.toStdString() + "\")");
        // Converting both sides to std::string makes a failing comparison print readable text.
        EXPECT_EQ(c.apply(input).toStdString(), QString::fromUtf16(c.expected).toStdString());
    }
}

} // namespace

TEST(TextRoutines, CleaningAndFolding)
{
    // SO_NUMEROS keeps only ASCII digits, so the Arabic-Indic three is dropped; TIRA_ACENTOS folds
    // accented Latin letters, including ç, ñ, ý and ÿ, and leaves æ, ø, ß, €, º and ª unchanged.
    runCases({
        {"SO_NUMEROS", SO_NUMEROS, u"12.345-x /٣6", u"123456"},
        {"TIRA_PONTOS", TIRA_PONTOS, u"1.2.3.", u"123"},
        {"TIRA_QUEBRAS", TIRA_QUEBRAS, u"a\r\nb\nc\r", u"abc"},
        {"TIRA_ACENTOS", TIRA_ACENTOS,
         u"áâãàäå ÁÂÃÀÄÅ éêèë ÉÊÈË íîìï ÍÎÌÏ óôõòö ÓÔÕÒÖ úûùü ÚÛÙÜ çÇ ñÑ ýÿÝ æøß€ºª",
         u"aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO uuuu UUUU cC nN yyY æøß€ºª"},
        {"ESPACO_SUBLINHADO", ESPACO_SUBLINHADO, u"A B  C", u"A_B__C"},
    });
}

TEST(TextRoutines, LimpaTexto)
{
    // The cases show how LIMPA_TEXTO behaves: a dash is removed, a slash, quote or backslash
    // becomes a blank, and one pass turns each pair of blanks into one. For "A  -  B", removing
    // the dash leaves four blanks, which halve to two. Only a to z are upper-cased, so æ and ß
    // survive, and a carriage return becomes a blank while a line feed stays.
    runCases({
        {"example", LIMPA_TEXTO, u"São João - PI/Norte", u"SAO JOAO PI NORTE"},
        {"four blanks halved once", LIMPA_TEXTO, u"A  -  B", u"A  B"},
        {"three blanks become two", LIMPA_TEXTO, u"A   B", u"A  B"},
        {"quotes and slashes", LIMPA_TEXTO, u"d'Ávila \"x\" a\\b c/d", u"D AVILA X A B C D"},
        {"unit separator is a dash", LIMPA_TEXTO,
         u"A\x1F"
         u"B",
         u"AB"},
        {"backtick and acute", LIMPA_TEXTO, u"O`Neil´s", u"ONEILS"},
        {"carriage return to blank, line feed stays", LIMPA_TEXTO, u"um\r\ndois", u"UM \nDOIS"},
        {"ordinals, ampersand, points, commas", LIMPA_TEXTO, u"Nº 1ª & cia., ltda.",
         u"Nº 1ª & CIA., LTDA."},
        {"only a to z upper-cased", LIMPA_TEXTO, u"æ straße", u"æ STRAßE"},
        {"trims blanks", LIMPA_TEXTO, u"  abc  ", u"ABC"},
        {"empty", LIMPA_TEXTO, u"", u""},
    });
}

TEST(TextRoutines, PaddingAndCutting)
{
    using namespace std::placeholders;
    // ZEROS_ESQUERDA pads but never cuts, ZEROS_FIXO keeps the first five characters when the text
    // is longer, and ESPACOS_DIREITA takes its width first. PREENCHE pads left for '-', right for
    // '+', leaves the text unchanged for any other side character, and never cuts.
    runCases({
        {"ZEROS_ESQUERDA 5", std::bind(ZEROS_ESQUERDA, _1, 5), u"12", u"00012"},
        {"ZEROS_ESQUERDA 5", std::bind(ZEROS_ESQUERDA, _1, 5), u"123456", u"123456"},
        {"ZEROS_ESQUERDA 3", std::bind(ZEROS_ESQUERDA, _1, 3), u"", u"000"},
        {"ZEROS_FIXO 5", std::bind(ZEROS_FIXO, _1, 5), u"123456", u"12345"},
        {"ZEROS_FIXO 5", std::bind(ZEROS_FIXO, _1, 5), u"12", u"00012"},
        {"ESPACOS_DIREITA 5", std::bind(ESPACOS_DIREITA, 5, _1), u"abcdefg", u"abcde"},
        {"ESPACOS_DIREITA 5", std::bind(ESPACOS_DIREITA, 5, _1), u"ab", u"ab   "},
        {"PREENCHE 0 -", std::bind(PREENCHE, _1, 9, u'0', u'-'), u"123", u"000000123"},
        {"PREENCHE * +", std::bind(PREENCHE, _1, 5, u'*', u'+'), u"12", u"12***"},
        {"PREENCHE other side", std::bind(PREENCHE, _1, 5, u'0', u'x'), u"12", u"12"},
        {"PREENCHE longer", std::bind(PREENCHE, _1, 5, u'0', u'-'), u"123456", u"123456"},
        {"ULTIMO_CARACTER", ULTIMO_CARACTER, u"12-x", u"X"},
        {"ULTIMO_CARACTER", ULTIMO_CARACTER, u"", u""},
    });
}

TEST(TextRoutines, BankAccountAndAgency)
{
    // CONTA_COM_DIGITO keeps the digits and an upper-cased final check character, and gives an
    // empty result when that character is a blank. AGENCIA_SEM_DIGITO keeps the text before the
    // first dash and zero-pads it to five, so "1234-5-6" gives "01234".
    runCases({
        {"CONTA_COM_DIGITO", CONTA_COM_DIGITO, u"12.345-x", u"12345X"},
        {"CONTA_COM_DIGITO", CONTA_COM_DIGITO, u"12345-0", u"123450"},
        {"CONTA_COM_DIGITO blank digit", CONTA_COM_DIGITO, u"12345 ", u""},
        {"CONTA_COM_DIGITO", CONTA_COM_DIGITO, u"", u""},
        {"CONTA_COM_DIGITO", CONTA_COM_DIGITO, u"7", u"7"},
        {"AGENCIA_SEM_DIGITO", AGENCIA_SEM_DIGITO, u"0123-4", u"00123"},
        {"AGENCIA_SEM_DIGITO", AGENCIA_SEM_DIGITO, u"12", u"00012"},
        {"AGENCIA_SEM_DIGITO", AGENCIA_SEM_DIGITO, u"1234-5-6", u"01234"},
    });
}
