#pragma once

#include <QString>

namespace zolt::util {

// The published check-digit rules of the Brazilian taxpayer numbers. A number may carry its
// mask ("123.456.789-09", "11.222.333/0001-81"); any other character, or a wrong count of
// digits, makes it invalid. Only the arithmetic is checked: a number of repeated digits
// ("000.000.000-00") satisfies it and is accepted, except by isPersonalCpf.
class CpfCnpj
{
public:
    static bool isValidCpf(const QString &cpf);
    // A CPF a person can hold: valid, and not one of the ten numbers of one repeated digit,
    // which the arithmetic accepts but which are never issued. The people who answer for a
    // delivery are named by such a CPF.
    static bool isPersonalCpf(const QString &cpf);
    static bool isValidCnpj(const QString &cnpj);

    // The two check digits of the first 9 (CPF) or 12 (CNPJ) digits; empty for other input.
    static QString cpfCheckDigits(const QString &nineDigits);
    static QString cnpjCheckDigits(const QString &twelveDigits);
};

} // namespace zolt::util
