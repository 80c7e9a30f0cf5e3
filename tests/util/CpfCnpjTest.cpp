/*
 * Tests the CPF and CNPJ check-digit arithmetic and the validators built on it. Formatted and bare
 * digits are accepted. Wrong length, letters, and wrong or swapped check digits are refused.
 * Repeated-digit CPFs are valid but not personal. A trailing line break is tolerated, while one
 * inside the number is refused.
 */
#include "util/CpfCnpj.h"

#include <gtest/gtest.h>

using zolt::util::CpfCnpj;

TEST(CpfCnpj, CheckDigits)
{
    // Published examples, with a first digit from a remainder below 2 ("0") among them.
    EXPECT_EQ(CpfCnpj::cpfCheckDigits(QStringLiteral("111444777")), QStringLiteral("35"));
    EXPECT_EQ(CpfCnpj::cpfCheckDigits(QStringLiteral("529982247")), QStringLiteral("25"));
    EXPECT_EQ(CpfCnpj::cpfCheckDigits(QStringLiteral("123456789")), QStringLiteral("09"));
    EXPECT_EQ(CpfCnpj::cnpjCheckDigits(QStringLiteral("112223330001")), QStringLiteral("81"));
    EXPECT_EQ(CpfCnpj::cnpjCheckDigits(QStringLiteral("000000000001")), QStringLiteral("91"));
    // Eight digits, one short of a CPF base, and a letter in a CNPJ base both give an empty string
    // rather than digits.
    EXPECT_EQ(CpfCnpj::cpfCheckDigits(QStringLiteral("12345678")), QString());
    EXPECT_EQ(CpfCnpj::cnpjCheckDigits(QStringLiteral("11222333000A")), QString());
}

TEST(CpfCnpj, Validity)
{
    struct Case
    {
        const char *text;
        bool cpf;
        bool cnpj;
        bool personal; // a CPF a person can hold
    };
    // Every text is checked by all three predicates, so a valid CPF must never also pass as a
    // CNPJ; 529.982.247-52 swaps the two check digits and must still fail.
    const Case cases[] = {
        {"529.982.247-25", true, false, true},
        {"52998224725", true, false, true},
        {"529.982.247-26", false, false, false},
        {"529.982.247-52", false, false, false},
        {"123.456.789-09", true, false, true},
        {"5299822472", false, false, false},
        {"52998224A25", false, false, false},
        {"11.222.333/0001-81", false, true, false},
        {"11222333000181", false, true, false},
        {"11.222.333/0001-80", false, false, false},
        {"11.222.333/0001-18", false, false, false},
        {"", false, false, false},
        // Repeated digits pass the arithmetic; nobody holds such a CPF.
        {"000.000.000-00", true, false, false},
        {"111.111.111-11", true, false, false},
        {"99999999999", true, false, false},
        // A line break may only close the number.
        {"529.982.247-25\n", true, false, true},
        {"529.982\n247-25", false, false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(CpfCnpj::isValidCpf(text), c.cpf) << c.text;
        EXPECT_EQ(CpfCnpj::isValidCnpj(text), c.cnpj) << c.text;
        EXPECT_EQ(CpfCnpj::isPersonalCpf(text), c.personal) << c.text;
    }
}
