/*
 * Works out the dates, date literals and month labels of an annex's reference month. A default
 * period has month 0 and reports itself invalid; the constructor with a year and month refuses any
 * month outside 1 to 12. The static helpers go from a month number to its name or list item and
 * back, and give 0 for text that names no month.
 */
#include "annexes/AnnexPeriod.h"

#include "annexes/AnnexError.h"
#include "util/DateRoutines.h"

namespace zolt::annexes {

namespace {
// Indexed by month minus one, and read as UTF-8 so that "Março" keeps its accent.
const char *const kMonths[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                               "Maio",     "Junho",     "Julho",    "Agosto",
                               "Setembro", "Outubro",   "Novembro", "Dezembro"};
}

AnnexPeriod::AnnexPeriod(int year, int month) : m_year(year), m_month(month)
{
    if (month < 1 || month > 12)
        throw AnnexError(QStringLiteral("Escolha o Mês de Referência !"));
}

QDate AnnexPeriod::DtIni() const
{
    // Only January moves to the 2nd; every other month starts on the 1st.
    return QDate(m_year, m_month, m_month == 1 ? 2 : 1);
}

QDate AnnexPeriod::DtFim() const
{
    return QDate(m_year, m_month, util::DIAS_DO_MES(m_month, m_year));
}

QString AnnexPeriod::sDtIni() const
{
    // Unlike DtIni, this always starts on day 01, January included; month 3 gives "'01.03.<year>'"
    // with the quotes as part of the text.
    return QStringLiteral("'01.%1.%2'").arg(monthText()).arg(m_year);
}

QString AnnexPeriod::sDtFim() const
{
    return QStringLiteral("'%1.%2.%3'")
        .arg(util::DIAS_DO_MES(m_month, m_year))
        .arg(monthText())
        .arg(m_year);
}

QString AnnexPeriod::monthName() const
{
    return monthName(m_month);
}

QString AnnexPeriod::monthName(int month)
{
    // Gives an empty string outside 1 to 12 instead of indexing past the table.
    return month >= 1 && month <= 12 ? QString::fromUtf8(kMonths[month - 1]) : QString();
}

QString AnnexPeriod::monthItem() const
{
    return monthText() + QStringLiteral(" - ") + monthName();
}

QStringList AnnexPeriod::monthItems()
{
    QStringList items;
    for (int month = 1; month <= 12; ++month)
        items
            << QStringLiteral("%1 - %2").arg(month, 2, 10, QLatin1Char('0')).arg(monthName(month));
    return items;
}

int AnnexPeriod::monthOf(const QString &text)
{
    bool ok = false;
    // Reads at most the first two characters, so "03 - Março" gives 3; "13" passes toInt but fails
    // the range check and gives 0.
    const int month = text.trimmed().left(2).toInt(&ok);
    return ok && month >= 1 && month <= 12 ? month : 0;
}

} // namespace zolt::annexes
