#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace zolt::annexes {

// The reference month of an annex in the working year. January's queries that read the
// month's movement start on the 2nd (the 1st holds the opening entries); the others on the 1st.
class AnnexPeriod
{
public:
    AnnexPeriod() = default;
    // month 1 to 12; throws AnnexError for another month.
    AnnexPeriod(int year, int month);

    bool isValid() const { return m_month > 0; }
    int year() const { return m_year; }
    int month() const { return m_month; }

    QDate monthStart() const { return QDate(m_year, m_month, 1); }
    QDate DtIni() const; // 2 January for January, else the 1st
    QDate DtFim() const; // the month's last day (29 February in a leap year)
    // The same as the database literals the annexes print: '01.MM.YYYY' and 'DD.MM.YYYY'.
    QString sDtIni() const;
    QString sDtFim() const;

    QString monthText() const { return QStringLiteral("%1").arg(m_month, 2, 10, QLatin1Char('0')); }
    QString monthName() const;
    // The month as its list shows it: "03 - Março".
    QString monthItem() const;

    static QStringList monthItems();
    static QString monthName(int month);
    // The month of a list item or of "3" / "03"; 0 when it names none.
    static int monthOf(const QString &text);

private:
    int m_year = 0;
    int m_month = 0;
};

} // namespace zolt::annexes
