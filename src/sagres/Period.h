#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace zolt::sagres {

// The month a delivery covers, in the exercise year: 1 to 12, or 13 and 14 (the closing
// movements, dated the 31st of December). Every statement of a run gets its date bounds here,
// as SQL literals made from numbers (never from typed text), so the documents, the checks and
// the window agree on one rule.
class Period
{
public:
    // No month chosen.
    Period() = default;
    // The period of month (1 to 14) in year; none when month is out of range or year is not a
    // year.
    static std::optional<Period> of(int month, int year);
    // The period of a month as the window's list and the command line give it ("01", "1",
    // "01 - Janeiro"); none when the text starts with no month.
    static std::optional<Period> fromText(const QString &month, int year);

    bool isValid() const { return m_month != 0; }
    int month() const { return m_month; } // 1 ... 14
    int year() const { return m_year; }
    // The month as two digits: "01" ... "14" (the folder, mesReferencia).
    QString monthText() const;
    bool isJanuary() const { return m_month == 1; }
    bool isClosing() const { return m_month > 12; }
    // The calendar month the dates fall in: 12 for the closing movements.
    int calendarMonth() const { return m_month > 12 ? 12 : m_month; }

    // The days of the delivery. January starts on the 2nd: the 1st holds the opening entries.
    QDate firstDay() const;
    QDate lastDay() const;
    // The days the statements read: January's lower bound still says the 1st.
    QDate lowerBound() const;
    QDate upperBound() const { return lastDay(); }

    // The bounds as quoted SQL literals ('01.03.2014'); the journal compares its date column
    // with typed date literals instead (DATE '2014-03-01'), which the engine does not convert
    // again for every line.
    QString sqlFrom() const;
    QString sqlTo() const;
    QString sqlDateFrom() const;
    QString sqlDateTo() const;

    friend bool operator==(const Period &, const Period &) = default;

private:
    Period(int month, int year) : m_month(month), m_year(year) {}

    int m_month = 0;
    int m_year = 0;
};

} // namespace zolt::sagres
