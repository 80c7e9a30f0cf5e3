/*
 * Turns typed text into the fixed-width fields of the court's documents. Codes and amounts are
 * cleaned by the text routines, stripped of blanks and zero-padded. Whole numbers are
 * range-checked before the same treatment, and commitment numbers are rearranged by the client's
 * numbering kind.
 */
#include "util/DocumentValues.h"

#include "util/ConversionError.h"
#include "util/TextRoutines.h"

#include <limits>

namespace zolt::util {

QString CODIGO_XML(const QString &text, int width)
{
    QString code = LIMPA_TEXTO(TIRA_PONTOS(text)).trimmed();
    code.remove(u' ');
    return ZEROS_ESQUERDA(code, width);
}

QString INTEIRO_XML(const QString &text, int width)
{
    QString digits = SO_NUMEROS(text).trimmed();
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    // The number goes through a 32-bit integer, which drops leading zeros and refuses more.
    qsizetype zeros = 0;
    // Counts the leading zeros but always leaves the last digit, so "000" parses as 0 and "00042"
    // as 42.
    while (zeros + 1 < digits.size() && digits.at(zeros) == u'0')
        ++zeros;
    bool ok = false;
    const qulonglong number = QStringView(digits).mid(zeros).toULongLong(&ok);
    // Example: "2147483648" is one past the qint32 maximum and throws; a text too long even for 64
    // bits fails to convert and throws too.
    if (!ok || number > qulonglong(std::numeric_limits<qint32>::max()))
        throw ConversionError(QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(digits));
    return CODIGO_XML(QString::number(number), width);
}

QString VALOR_XML(const QString &text, int width)
{
    QString amount = LIMPA_TEXTO(TIRA_PONTOS(text)).trimmed();
    amount.remove(u' ');
    // Example: "-1234,50" at width 10 loses its sign in the cleaning, gets a point for the comma
    // and becomes "0001234.50".
    amount.replace(u',', u'.');
    amount.remove(u'-');
    return ZEROS_ESQUERDA(amount, width);
}

QString FORMATA_EMPENHO(const QString &number, const QString &kind)
{
    if (kind == QLatin1String("D")) {
        // Example for kind "D": "123/456" gives "0123456". Any other length takes characters 5 to
        // 7 and then the first four, so "2016/123" gives "1232016".
        if (number.size() == 7)
            return QLatin1Char('0') + number.mid(0, 3) + number.mid(4, 3);
        return number.mid(5, 3) + number.mid(0, 4);
    }
    if (kind == QLatin1String("M"))
        return number.size() == 6 ? QLatin1Char('0') + number : number;
    return number;
}

} // namespace zolt::util
