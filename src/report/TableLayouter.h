#pragma once

#include "report/ReportPage.h"
#include "report/TableReport.h"
#include "report/TextMeasure.h"

#include <QList>
#include <vector>

namespace zolt::report {

// Lays a table report out on A4 pages. Every page starts with the page header (logo, client,
// extra lines, title, the report's label and "Página N de M") and the column headings; then the
// sections follow in order: a section asked to start a page starts one, a section kept together
// moves whole to the next page when it does not fit the rest of this one, and a header never
// stays alone at the foot of a page. The summary (totals, small tables, signatures) comes last,
// the signature block never split.
class TableLayouter
{
public:
    static constexpr qreal Margin = 28.35; // 10 mm
    static constexpr qreal CellPadding = 2;
    static constexpr qreal LineGap = 1.5;
    static constexpr qreal LogoSize = 42;

    explicit TableLayouter(const TextMeasure &measure) : m_measure(measure) {}

    PagedReport layout(const TableReport &report) const;

private:
    struct Slice
    {
        qreal height = 0;
        QList<PlacedText> texts; // y relative to the slice's top
        QList<QRectF> fills;
        QList<PlacedImage> images;
        QList<QLineF> lines; // short rules (signature lines)
        bool ruleAbove = false;
        bool ruleBelow = false;
    };
    using Block = std::vector<Slice>;
    using Edges = QList<qreal>;
    class Pager;

    Edges edgesOf(const QList<TableColumn> &columns, qreal width) const;
    Slice lineSlice(const TableLine &line, const Edges &edges, const QList<TableColumn> &columns,
                    Band band, int row, qreal fontSize, bool bold) const;
    Slice textSlice(const QString &text, qreal left, qreal width, Band band, qreal fontSize,
                    bool bold, Qt::Alignment alignment) const;
    Block headerBlock(const TableReport &report, const Edges &edges) const;
    Block linesBlock(const QList<TableLine> &lines, const TableReport &report, const Edges &edges,
                     Band band, bool bold) const;
    Block sectionBlock(const TableSection &section, const TableReport &report, const Edges &edges,
                       int &row) const;
    void placeSection(Pager &pager, const TableSection &section, const TableReport &report,
                      const Edges &edges, int &row) const;
    Block summaryBlock(const TableReport &report, const Edges &edges) const;
    Block tableBlock(const SummaryTable &table, const TableReport &report, qreal width) const;
    Block signatureBlock(const TableReport &report, qreal width) const;

    const TextMeasure &m_measure;
};

} // namespace zolt::report
