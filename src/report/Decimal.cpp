/*
 * Converts between text, database values and the integer count of ten-thousandths that a Decimal
 * holds, and divides two amounts. Every step works on those integer units, so parsing and printing
 * are exact, and only digits beyond the fourth place are rounded.
 */
#include "report/Decimal.h"

#include <QLocale>
#include <cmath>

namespace zolt::report {

Decimal Decimal::fromText(const QString &text)
{
    QString digits = text.trimmed();
    // The sign is removed first and applied to the total units at the end, so "-0.25" becomes
    // -2500 units even though its whole part is zero.
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    bool ok = true;
    // An empty whole part, as in ".5", counts as zero; any other non-digit text makes the result
    // zero.
    const qint64 wholeValue = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    if (!ok)
        return {};
    // Only the fifth fraction digit decides the rounding: "1.23456" keeps "2345" and adds one
    // unit, giving 12346 units.
    const bool roundUp = fraction.size() > Places && fraction.at(Places) >= QLatin1Char('5');
    fraction = fraction.left(Places).leftJustified(Places, QLatin1Char('0'));
    const qint64 fractionValue = fraction.toLongLong(&ok);
    if (!ok)
        return {};
    const qint64 units = wholeValue * Scale + fractionValue + (roundUp ? 1 : 0);
    return Decimal(negative ? -units : units);
}

Decimal Decimal::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A double is scaled and rounded to the nearest unit, so 0.1 becomes exactly 1000 units
        // despite its inexact binary value.
        return Decimal(qint64(std::llround(value.toDouble() * Scale)));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromInt(value.toLongLong());
    default:
        return fromText(value.toString());
    }
}

QString Decimal::toText() const
{
    const bool negative = m_units < 0;
    // The magnitude is taken as unsigned so that the most negative unit count can be negated
    // without overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(m_units) : quint64(m_units);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / Scale) +
           QLatin1Char('.') +
           QStringLiteral("%1").arg(magnitude % Scale, Places, 10, QLatin1Char('0'));
}

Decimal Decimal::dividedBy(const Decimal &divisor) const
{
    if (divisor.m_units == 0)
        return {};
    // units/Scale / (d/Scale) = units*Scale/d, rounded half away from zero.
    const long double quotient = (long double)m_units * Scale / (long double)divisor.m_units;
    return Decimal(qint64(std::llroundl(quotient)));
}

} // namespace zolt::report
