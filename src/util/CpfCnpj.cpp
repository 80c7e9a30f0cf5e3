#include "util/CpfCnpj.h"

#include <algorithm>

namespace zolt::util {

namespace {

// Digit of a weighted sum modulo 11: 0 when the remainder is below 2, else 11 - remainder.
QChar checkDigit(const QString &digits, int firstWeight, int maxWeight)
{
    int sum = 0;
    int weight = firstWeight;
    for (const QChar c : digits) {
        sum += (c.unicode() - u'0') * weight;
        weight = weight == 2 ? maxWeight : weight - 1;
    }
    const int remainder = sum % 11;
    return QChar(u'0' + (remainder < 2 ? 0 : 11 - remainder));
}

bool onlyDigits(const QString &text, qsizetype count)
{
    if (text.size() != count)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digits of a number written with or without its mask; empty when other characters occur.
QString unmasked(const QString &text)
{
    // Read by hand: this runs for every creditor of every document, and a pattern's match costs
    // far more than the number. A single line break may close the text, as "$" lets it.
    qsizetype end = text.size();
    if (end > 0 && text.at(end - 1) == u'\n')
        --end;
    QString digits;
    digits.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9')
            digits.append(c);
        else if (c != u'.' && c != u'/' && c != u'-' && c != u' ')
            return {};
    }
    return digits;
}

} // namespace

bool CpfCnpj::isPersonalCpf(const QString &cpf)
{
    if (!isValidCpf(cpf))
        return false;
    const QString digits = unmasked(cpf.trimmed());
    return std::any_of(digits.begin(), digits.end(), [&](QChar c) { return c != digits.front(); });
}

QString CpfCnpj::cpfCheckDigits(const QString &nineDigits)
{
    if (!onlyDigits(nineDigits, 9))
        return {};
    const QChar first = checkDigit(nineDigits, 10, 10);
    return QString(first) + checkDigit(nineDigits + first, 11, 11);
}

QString CpfCnpj::cnpjCheckDigits(const QString &twelveDigits)
{
    if (!onlyDigits(twelveDigits, 12))
        return {};
    const QChar first = checkDigit(twelveDigits, 5, 9);
    return QString(first) + checkDigit(twelveDigits + first, 6, 9);
}

bool CpfCnpj::isValidCpf(const QString &cpf)
{
    const QString digits = unmasked(cpf);
    return digits.size() == 11 && cpfCheckDigits(digits.left(9)) == digits.right(2);
}

bool CpfCnpj::isValidCnpj(const QString &cnpj)
{
    const QString digits = unmasked(cnpj);
    return digits.size() == 14 && cnpjCheckDigits(digits.left(12)) == digits.right(2);
}

} // namespace zolt::util
