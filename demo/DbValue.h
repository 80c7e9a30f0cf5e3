#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace zolt::demo {

// An amount of money in cents: the demo keeps every amount exact.
struct Money
{
    qint64 cents = 0;
};

// One value bound to a bulk insert: null, a whole number, money, a date or a text.
class DbValue
{
public:
    enum class Kind { Null, Integer, Money, Date, Text };

    DbValue() = default;
    DbValue(std::nullptr_t) {}
    DbValue(int value) : m_kind(Kind::Integer), m_number(value) {}
    DbValue(qint64 value) : m_kind(Kind::Integer), m_number(value) {}
    DbValue(Money value) : m_kind(Kind::Money), m_number(value.cents) {}
    DbValue(const QDate &date) : m_kind(date.isValid() ? Kind::Date : Kind::Null), m_date(date) {}
    DbValue(const QString &text) : m_kind(Kind::Text), m_text(text.toUtf8()) {}
    DbValue(const char *utf8) : m_kind(Kind::Text), m_text(utf8) {}

    Kind kind() const { return m_kind; }
    qint64 number() const { return m_number; }
    QDate date() const { return m_date; }
    const QByteArray &text() const { return m_text; }

private:
    Kind m_kind = Kind::Null;
    qint64 m_number = 0;
    QDate m_date;
    QByteArray m_text;
};

} // namespace zolt::demo
