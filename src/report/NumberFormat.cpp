/*
 * Prints a Decimal with dots grouping thousands and a comma before the places, after rounding half
 * away from zero to the format's largest number of places.
 */
#include "report/NumberFormat.h"

namespace zolt::report {

QString NumberFormat::format(const Decimal &value) const
{
    // Round to the largest number of places shown, half away from zero.
    qint64 step = 1;
    // With two places, step is 100 units, so 1.2345 (12345 units) becomes (12345 + 50) / 100 =
    // 123, which prints as 1,23.
    for (int i = m_maxPlaces; i < Decimal::Places; ++i)
        step *= 10;
    const bool negative = value.units() < 0;
    const quint64 magnitude =
        negative ? quint64(0) - quint64(value.units()) : quint64(value.units());
    const quint64 rounded = (magnitude + quint64(step) / 2) / quint64(step);
    // Zero is judged after rounding, so a value that rounds to zero also prints blank.
    if (rounded == 0 && m_blankWhenZero)
        return QString();
    quint64 placesScale = 1;
    for (int i = 0; i < m_maxPlaces; ++i)
        placesScale *= 10;

    QString whole = QString::number(rounded / placesScale);
    // Padding counts whole digits before grouping is applied.
    if (m_padding > 0)
        whole = whole.rightJustified(m_padding, QLatin1Char('0'));
    if (m_grouped) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QLatin1Char('.'));
    }
    QString fraction = m_maxPlaces > 0 ? QStringLiteral("%1").arg(rounded % placesScale,
                                                                  m_maxPlaces, 10, QLatin1Char('0'))
                                       : QString();
    // Trailing zeros are dropped down to the minimum number of places: quantity prints 1.5 as
    // "1,5", and cost prints 12.3 as "12,30".
    while (fraction.size() > m_minPlaces && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = whole;
    if (!fraction.isEmpty())
        text += QLatin1Char(',') + fraction;
    // A negative value that rounds to zero gets no minus sign, so money prints -0.001 as "0,00".
    return rounded != 0 && negative ? QLatin1Char('-') + text : text;
}

} // namespace zolt::report
