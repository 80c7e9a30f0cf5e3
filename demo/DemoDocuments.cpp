/*
 * Computes CPF and CNPJ check digits with the modulo-11 rule and formats each number with its
 * mask. It can also produce check digits that are wrong on purpose.
 */
#include "demo/DemoDocuments.h"

#include <QList>

namespace zolt::demo {

namespace {

// Remainders 0 and 1 give digit 0; any other remainder r gives 11 - r. A sum of 100 leaves 1 and
// so gives 0.
int checkDigit(const QString &digits, const QList<int> &weights)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits.at(i).digitValue() * weights.at(i);
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// Only the first digit is shifted by one, so the pair always differs from the valid one: 7,3
// becomes 83 and 9,3 becomes 03.
QString wrongDigits(int first, int second)
{
    return QString::number((first + 1) % 10) + QString::number(second);
}

} // namespace

QString DemoDocuments::cpf(quint64 base, bool valid)
{
    // A base longer than nine digits keeps only its last nine, and a shorter one is zero-padded.
    QString d = QStringLiteral("%1").arg(base % 1000000000ULL, 9, 10, QLatin1Char('0'));
    const int first = checkDigit(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    const int second = checkDigit(d + QString::number(first), {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    d += valid ? QString::number(first) + QString::number(second) : wrongDigits(first, second);
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) +
           QLatin1Char('-') + d.mid(9, 2);
}

QString DemoDocuments::cnpj(quint64 base, bool valid)
{
    QString d = QStringLiteral("%1").arg(base % 1000000000000ULL, 12, 10, QLatin1Char('0'));
    const int first = checkDigit(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int second =
        checkDigit(d + QString::number(first), {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    d += valid ? QString::number(first) + QString::number(second) : wrongDigits(first, second);
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) +
           QLatin1Char('/') + d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

// Keeps only the digits, removing the dots, slash and hyphen of a mask.
QString DemoDocuments::digits(const QString &text)
{
    QString result;
    for (const QChar c : text)
        if (c.isDigit())
            result += c;
    return result;
}

} // namespace zolt::demo
