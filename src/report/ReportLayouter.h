#pragma once

#include "report/ReportDocument.h"
#include "report/ReportPage.h"
#include "report/TextMeasure.h"

#include <QList>
#include <utility>
#include <vector>

namespace zolt::report {

// Lays a report out on A4 pages: the page header (client, address, header lines, title, page
// N of M, column titles) on every page, then group headers, detail rows, group footers with
// their sums and the summary band. A row is kept on one page when it fits on one; a row taller
// than a page is split between lines of its text, so nothing is ever cut off.
class ReportLayouter
{
public:
    static constexpr qreal Margin = 28.35; // 10 mm
    static constexpr qreal CellPadding = 2;
    static constexpr qreal RowGap = 2;
    // The smallest size an amount is printed in to fit its cell (points).
    static constexpr qreal MinimumAmountSize = 4;

    explicit ReportLayouter(const TextMeasure &measure) : m_measure(measure) {}

    PagedReport layout(const ReportDocument &document) const;

    static QSizeF a4(Orientation orientation);
    static QString pageNumberText(int page, int count);

private:
    // A horizontal strip of a band that cannot be split further: one line of text.
    struct Slice
    {
        qreal height = 0;
        QList<PlacedText> texts; // y relative to the slice's top
        bool ruleBelow = false;
    };
    using Block = std::vector<Slice>;
    class Pager;

    QList<qreal> columnEdges(const ReportDocument &document, qreal width) const;
    Block lineSlices(const ReportDocument &document, const QList<qreal> &edges,
                     const ReportLine &line, Band band, int row) const;
    QList<std::pair<int, PlacedText>> cellTexts(const ReportDocument &document,
                                                const ReportCell &cell, const QRectF &area,
                                                Qt::Alignment alignment) const;
    Block rowBlock(const ReportDocument &document, const QList<qreal> &edges, int row) const;
    Block headerBlock(const ReportDocument &document, const QList<qreal> &edges) const;
    Block textBlock(const QString &text, qreal width, Band band, bool bold, qreal fontSize,
                    Qt::Alignment alignment) const;
    Block totalsBlock(const ReportDocument &document, const QList<qreal> &edges,
                      const QString &label, const QList<qint64> &sums, Band band) const;
    QList<qint64> placeRows(Pager &pager, const ReportDocument &document,
                            const QList<qreal> &edges) const;
    Block summaryBlock(const ReportDocument &document, const QList<qreal> &edges,
                       const QList<qint64> &totals) const;
    void addSums(const ReportDocument &document, const ReportRow &row, QList<qint64> &sums) const;

    const TextMeasure &m_measure;
};

} // namespace zolt::report
