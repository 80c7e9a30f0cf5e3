/*
 * Tests the conversions that shape values for the XML documents. Codes and whole numbers are
 * stripped of separators and left-padded with zeros to a minimum width. Amounts written with
 * Brazilian separators become an unsigned, zero-padded form with a decimal point. Commitment
 * numbers are reshaped according to their kind.
 */
#include "util/DocumentValues.h"
#include "util/ConversionError.h"
#include "util/NumberRoutines.h"

#include <gtest/gtest.h>

using namespace zolt::util;

TEST(DocumentValues, Codes)
{
    struct Case
    {
        QString text;
        int width;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("1.2.3-4"), 8, QStringLiteral("00001234")},
        {QStringLiteral(" ab c/d "), 6, QStringLiteral("00ABCD")},
        {QStringLiteral("123456789"), 5, QStringLiteral("123456789")},
        {QString(), 3, QStringLiteral("000")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CODIGO_XML(c.text, c.width), c.expected) << c.text.toStdString();
}

TEST(DocumentValues, WholeNumbers)
{
    struct Case
    {
        QString text;
        int width;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("0012/3"), 6, QStringLiteral("000123")},
        {QString(), 3, QStringLiteral("000")},
        {QStringLiteral("sem número"), 1, QStringLiteral("0")},
        {QStringLiteral("2147483647"), 4, QStringLiteral("2147483647")},
        {QStringLiteral("0000000000000000000000042"), 3, QStringLiteral("042")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(INTEIRO_XML(c.text, c.width), c.expected) << c.text.toStdString();

    // Anything above the 32-bit signed maximum 2147483647 is refused with a ConversionError that
    // quotes the text.
    for (const QString &tooBig :
         {QStringLiteral("2147483648"), QStringLiteral("99999999999999999999999")}) {
        try {
            INTEIRO_XML(tooBig, 10);
            ADD_FAILURE() << "no error for " << tooBig.toStdString();
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(tooBig));
        }
    }
}

TEST(DocumentValues, Amounts)
{
    // The sign of -1234.5 is dropped, thousands dots go, the comma becomes a point, and width 16
    // includes the point.
    EXPECT_EQ(VALOR_XML(FORMATA_DECIMAIS(2, -1234.5), 16), QStringLiteral("0000000001234.50"));
    EXPECT_EQ(VALOR_XML(QStringLiteral("1.234.567,89"), 16), QStringLiteral("0000001234567.89"));
    EXPECT_EQ(VALOR_XML(FORMATA_DECIMAIS(2, 0.015), 4), QStringLiteral("0.01"));
    EXPECT_EQ(VALOR_XML(QStringLiteral("12345678901234,56"), 16),
              QStringLiteral("12345678901234.56"));
}

TEST(DocumentValues, CommitmentNumbers)
{
    struct Case
    {
        QString number;
        QString kind;
        QString expected;
    };
    // Only uppercase D and M reshape the number: 12345678 with D becomes 6781234. Kind P and
    // lowercase d, as well as shorter numbers such as 123 with D and 12345 with M, come back
    // unchanged.
    const Case cases[] = {
        {QStringLiteral("123/456"), QStringLiteral("D"), QStringLiteral("0123456")},
        {QStringLiteral("12345678"), QStringLiteral("D"), QStringLiteral("6781234")},
        {QStringLiteral("123"), QStringLiteral("D"), QStringLiteral("123")},
        {QStringLiteral("12345"), QStringLiteral("M"), QStringLiteral("12345")},
        {QStringLiteral("123456"), QStringLiteral("M"), QStringLiteral("0123456")},
        {QStringLiteral("123456"), QStringLiteral("P"), QStringLiteral("123456")},
        {QStringLiteral("123/456"), QStringLiteral("d"), QStringLiteral("123/456")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FORMATA_EMPENHO(c.number, c.kind), c.expected)
            << c.number.toStdString() << " " << c.kind.toStdString();
}
