/*
 * Builds money cells that carry both their printed text and their exact hundredths, tells whether
 * any column is summed, and formats hundredths with dot-grouped thousands and two places after a
 * comma.
 */
#include "report/ReportDocument.h"

#include <algorithm>

namespace zolt::report {

ReportCell ReportCell::money(qint64 hundredths)
{
    ReportCell cell;
    // The cell keeps both the printed text and the exact hundredths it came from.
    cell.text = ReportDocument::formatAmount(hundredths);
    cell.amount = hundredths;
    return cell;
}

bool ReportDocument::hasSums() const
{
    return std::any_of(columns.begin(), columns.end(),
                       [](const ReportColumn &column) { return column.summed; });
}

QString ReportDocument::formatAmount(qint64 hundredths)
{
    const bool negative = hundredths < 0;
    // Built from the unsigned magnitude so that the most negative value cannot overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(hundredths) : quint64(hundredths);
    QString whole = QString::number(magnitude / 100);
    // For example, 123456789 hundredths gives the whole part "1234567"; dots go in at positions 4
    // and then 1, so the result prints as "1.234.567,89".
    for (int at = int(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char('.'));
    const QString cents = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + cents;
}

} // namespace zolt::report
