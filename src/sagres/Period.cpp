/*
 * Builds and validates Period values and turns their dates into SQL literals: of checks the
 * ranges, fromText reads a leading month number, and the bound methods pass dates to quoted or
 * typed literal helpers.
 */
#include "sagres/Period.h"

namespace zolt::sagres {

namespace {

QString quoted(const QDate &date)
{
    // Doubled quotes in the format produce literal single quotes, e.g. '05.03.2014'.
    return date.toString(QStringLiteral("''dd.MM.yyyy''"));
}

QString typed(const QDate &date)
{
    return QStringLiteral("DATE '%1'").arg(date.toString(Qt::ISODate));
}

} // namespace

std::optional<Period> Period::of(int month, int year)
{
    if (month < 1 || month > 14 || year < 1 || year > 9999)
        return std::nullopt;
    return Period(month, year);
}

std::optional<Period> Period::fromText(const QString &month, int year)
{
    // Only the first two characters are read: "01 - Janeiro" gives 1, "1" gives 1, "Jan" fails.
    const QString digits = month.trimmed().left(2).trimmed();
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return of(number, year);
}

QString Period::monthText() const
{
    return QStringLiteral("%1").arg(m_month, 2, 10, QLatin1Char('0'));
}

QDate Period::firstDay() const
{
    if (!isValid())
        return {};
    // Months 13 and 14 both cover the single day of December 31.
    if (isClosing())
        return QDate(m_year, 12, 31);
    return QDate(m_year, m_month, isJanuary() ? 2 : 1);
}

QDate Period::lastDay() const
{
    if (!isValid())
        return {};
    if (isClosing())
        return QDate(m_year, 12, 31);
    const QDate first(m_year, m_month, 1);
    return QDate(m_year, m_month, first.daysInMonth());
}

QDate Period::lowerBound() const
{
    return isJanuary() ? QDate(m_year, 1, 1) : firstDay();
}

QString Period::sqlFrom() const
{
    return quoted(lowerBound());
}

QString Period::sqlTo() const
{
    return quoted(upperBound());
}

QString Period::sqlDateFrom() const
{
    return typed(lowerBound());
}

QString Period::sqlDateTo() const
{
    return typed(upperBound());
}

} // namespace zolt::sagres
