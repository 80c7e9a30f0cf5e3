/*
 * Queries over one laid-out page's texts, by document row or by band.
 */
#include "report/ReportPage.h"

namespace zolt::report {

QList<int> ReportPage::rows() const
{
    QList<int> result;
    for (const PlacedText &text : texts) {
        // Texts with row -1 (headers, totals, summary) are skipped; contains() keeps the first
        // order in which rows appear.
        if (text.row >= 0 && !result.contains(text.row))
            result.append(text.row);
    }
    return result;
}

QStringList ReportPage::textsOf(Band band) const
{
    QStringList result;
    for (const PlacedText &text : texts) {
        if (text.band == band)
            result.append(text.text);
    }
    return result;
}

} // namespace zolt::report
