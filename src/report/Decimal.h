#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace zolt::report {

// An exact amount with four decimal places, enough for the money (2), quantity (4) and cost (3)
// columns the reports print. Sums of a report are taken in these units, so a total equals the
// sum of the printed values the database holds, whatever the row count.
class Decimal
{
public:
    static constexpr int Places = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Decimal() = default;
    static constexpr Decimal fromUnits(qint64 units) { return Decimal(units); }
    static Decimal fromInt(qint64 value) { return Decimal(value * Scale); }
    // "1234.5", "-0.25", "12" (the exact NUMERIC text of the SQL gateway); extra places are
    // rounded half away from zero. Empty or unreadable text is zero.
    static Decimal fromText(const QString &text);
    // A database value: exact text for NUMERIC, a double for DOUBLE PRECISION columns, null as 0.
    static Decimal fromVariant(const QVariant &value);

    qint64 units() const { return m_units; }
    bool isZero() const { return m_units == 0; }
    double toDouble() const { return double(m_units) / Scale; }
    // "-1234.5000": exact, readable back by fromText.
    QString toText() const;

    // The quotient rounded half away from zero to four places; zero for a zero divisor.
    Decimal dividedBy(const Decimal &divisor) const;

    Decimal operator+(Decimal other) const { return Decimal(m_units + other.m_units); }
    Decimal operator-(Decimal other) const { return Decimal(m_units - other.m_units); }
    Decimal &operator+=(Decimal other)
    {
        m_units += other.m_units;
        return *this;
    }
    bool operator==(const Decimal &) const = default;

private:
    constexpr explicit Decimal(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

} // namespace zolt::report
