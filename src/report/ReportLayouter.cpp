/*
 * Turns a ReportDocument into a PagedReport. layout() splits the printable width into column edges
 * by weight and builds the page header once. The Pager opens each page with a copy of that header.
 * placeRows() then places group headers, rows and group footers while it adds up the summed
 * columns, and the summary follows. Every block is a vector of one-line slices whose texts have y
 * relative to the slice, and the Pager moves them down to its running cursor. Page numbers are
 * written last, once the page count is known.
 */
#include "report/ReportLayouter.h"

#include "report/TextWrapper.h"

#include <algorithm>

namespace zolt::report {

// Places blocks of slices on pages: a new page starts with a copy of the page header.
class ReportLayouter::Pager
{
public:
    // newPage() runs here so the first page and m_bodyTop exist before any place() call.
    Pager(PagedReport &report, Block header, qreal bodyBottom)
        : m_report(report), m_header(std::move(header)), m_bottom(bodyBottom)
    {
        newPage();
    }

    // The room below the copied header on an empty page; place() uses it to judge whether moving a
    // block to a fresh page could help.
    qreal bodyHeight() const { return m_bottom - m_bodyTop; }
    qreal remaining() const { return m_bottom - m_y; }
    // True while nothing has been put since the header. Opening a page here would only leave an
    // empty page, so a slice that is too tall is put anyway.
    bool atBodyTop() const { return m_y <= m_bodyTop; }

    // The header slices go through put(), so they land from Margin downward like any other slice;
    // m_bodyTop records where the body starts.
    void newPage()
    {
        m_report.pages.append(ReportPage());
        m_y = Margin;
        for (const Slice &slice : m_header)
            put(slice);
        m_bodyTop = m_y;
    }

    // Whole on this page, else whole on the next; split only when taller than a page.
    void place(const Block &block, qreal keepWithNext = 0)
    {
        const qreal height = heightOf(block);
        if (height + keepWithNext > remaining() && !atBodyTop() &&
            height + keepWithNext <= bodyHeight())
            newPage();
        placeAll(block);
    }

    static qreal heightOf(const Block &block)
    {
        qreal height = 0;
        for (const Slice &slice : block)
            height += slice.height;
        return height;
    }

private:
    // Breaks are only possible between slices, so a row taller than a page splits between its text
    // lines.
    void placeAll(const Block &block)
    {
        for (const Slice &slice : block) {
            if (slice.height > remaining() && !atBodyTop())
                newPage();
            put(slice);
        }
    }

    // Each text is a copy moved down by the cursor. A rule spans the margins at the slice's bottom
    // edge.
    void put(const Slice &slice)
    {
        ReportPage &page = m_report.pages.last();
        for (PlacedText text : slice.texts) {
            text.rect.translate(0, m_y);
            page.texts.append(text);
        }
        m_y += slice.height;
        if (slice.ruleBelow)
            page.rules.append(QLineF(Margin, m_y, m_report.pageSize.width() - Margin, m_y));
    }

    PagedReport &m_report;
    Block m_header;
    qreal m_bottom;
    qreal m_bodyTop = Margin;
    qreal m_y = Margin;
};

// A4 is 210 × 297 mm in points at 72 per inch; landscape swaps the two sides.
QSizeF ReportLayouter::a4(Orientation orientation)
{
    const QSizeF portrait(595.276, 841.890);
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

QString ReportLayouter::pageNumberText(int page, int count)
{
    return QStringLiteral("Página %1 de %2").arg(page).arg(count);
}

// Returns columns + 1 x positions starting at Margin. Negative weights count as zero, all-zero
// weights give equal shares, and no columns give one full-width column. Example: weights 1 and 3
// over 400 points give Margin, Margin + 100, Margin + 500.
QList<qreal> ReportLayouter::columnEdges(const ReportDocument &document, qreal width) const
{
    QList<ReportColumn> columns = document.columns;
    if (columns.isEmpty())
        columns.append(ReportColumn());
    qreal total = 0;
    for (const ReportColumn &column : columns)
        total += std::max<qreal>(column.weight, 0);
    QList<qreal> edges{Margin};
    for (const ReportColumn &column : columns) {
        const qreal share =
            total > 0 ? std::max<qreal>(column.weight, 0) / total : 1.0 / qreal(columns.size());
        edges.append(edges.last() + share * width);
    }
    return edges;
}

// Starts with one slice so even an empty line takes one line height. The block then grows to as
// many slices as the tallest cell needs.
ReportLayouter::Block ReportLayouter::lineSlices(const ReportDocument &document,
                                                 const QList<qreal> &edges, const ReportLine &line,
                                                 Band band, int row) const
{
    const qreal lineHeight = m_measure.lineHeight(document.fontSize);
    Block block{Slice{lineHeight, {}, false}};
    int column = 0;
    const int columnCount = int(edges.size()) - 1;
    for (const ReportCell &cell : line.cells) {
        // Cells beyond the last column are dropped.
        if (column >= columnCount)
            break;
        // The span is at least 1 and is clamped at the last column; span 3 starting at column 2 of
        // 4 ends at edge 4.
        const int last = std::min(columnCount, column + std::max(1, cell.span));
        const qreal left = edges[column] + CellPadding;
        // The width is kept at least 1 so that text measuring and wrapping never get a width of
        // zero or less.
        const QRectF area(left, 0, std::max<qreal>(edges[last] - CellPadding - left, 1),
                          lineHeight);
        // A cell takes the alignment of the column it starts in; with no declared columns it is
        // left-aligned.
        const Qt::Alignment alignment =
            column < document.columns.size() ? document.columns[column].alignment : Qt::AlignLeft;
        column = last;
        for (const auto &[index, text] : cellTexts(document, cell, area, alignment)) {
            while (int(block.size()) <= index)
                block.push_back(Slice{lineHeight, {}, false});
            PlacedText placed = text;
            // cellTexts() marks everything Detail/-1; the real band and row are set here.
            placed.band = band;
            placed.row = row;
            block[size_t(index)].texts.append(placed);
        }
    }
    return block;
}

// A cell's texts by line: the bold label and then the text on the first line when both fit (a
// memo wraps beside its label); otherwise the label on lines of its own and the text below it,
// so that neither covers the other. A memo wraps; any other text is cut with "…" at the cell's
// edge, except an amount, which is printed whole, smaller when the cell is narrower than it.
QList<std::pair<int, PlacedText>> ReportLayouter::cellTexts(const ReportDocument &document,
                                                            const ReportCell &cell,
                                                            const QRectF &area,
                                                            Qt::Alignment alignment) const
{
    // line is the slice index; a label on lines of its own advances it, so the text starts below
    // the label.
    QList<std::pair<int, PlacedText>> texts;
    const qreal size = document.fontSize;
    const qreal lineHeight = area.height();
    int line = 0;
    qreal textLeft = area.left();
    if (!cell.label.isEmpty()) {
        const qreal labelWidth = m_measure.width(cell.label, size, true);
        const qreal textWidth = m_measure.width(cell.text, size, cell.bold);
        // A memo wraps beside its label as long as the label leaves it half of the cell.
        const bool besideLabel = cell.wrap && labelWidth + CellPadding <= area.width() / 2;
        // The label stays on the first line when label and text fit together, when there is no
        // text, or when a memo can wrap beside it.
        if (labelWidth + CellPadding + textWidth <= area.width() || cell.text.isEmpty() ||
            besideLabel) {
            texts.append({0,
                          {Band::Detail, -1, QRectF(area.left(), 0, labelWidth, lineHeight),
                           cell.label, size, true, Qt::AlignLeft}});
            textLeft = area.left() + labelWidth + CellPadding;
        } else {
            // A label too long to share the line wraps over the whole cell width.
            for (const QString &part :
                 TextWrapper(m_measure, size, true).wrap(cell.label, area.width()))
                texts.append({line++,
                              {Band::Detail, -1, QRectF(area.left(), 0, area.width(), lineHeight),
                               part, size, true, Qt::AlignLeft}});
        }
    }
    // The text gets whatever is left of the cell after the label, at least 1 point.
    qreal textWidth = std::max<qreal>(area.right() - textLeft, 1);
    qreal textSize = size;
    QStringList lines;
    // An amount shrinks in steps of 0.5 until it fits or reaches MinimumAmountSize. Example: size
    // 8 fitting only at 6.5 takes three steps.
    if (cell.amount) {
        while (textSize > MinimumAmountSize &&
               m_measure.width(cell.text, textSize, cell.bold) > textWidth)
            textSize -= 0.5;
        // Still wider at the smallest size: it reaches out of its cell rather than lose digits.
        const qreal needed = m_measure.width(cell.text, textSize, cell.bold);
        if (needed > textWidth) {
            // A right- or centre-aligned amount grows to the left, keeping its right side at the
            // cell's edge; a left-aligned one grows to the right.
            if (!alignment.testFlag(Qt::AlignLeft))
                textLeft -= needed - textWidth;
            textWidth = needed;
        }
        lines = {cell.text};
    } else {
        // Plain text keeps the document size; only amounts shrink.
        const TextWrapper wrapper(m_measure, size, cell.bold);
        lines = cell.wrap ? wrapper.wrap(cell.text, textWidth)
                          : QStringList{wrapper.elide(cell.text, textWidth)};
    }
    // Empty lines add no text but still advance line, so blank wrapped lines keep their height.
    for (const QString &text : std::as_const(lines)) {
        if (!text.isEmpty())
            texts.append({line,
                          {Band::Detail, -1, QRectF(textLeft, 0, textWidth, lineHeight), text,
                           textSize, cell.bold, alignment}});
        ++line;
    }
    return texts;
}

// Joins the slices of all the row's lines. A row with no lines still gets one blank line, and the
// last slice carries the gap and the optional rule, so these come after the whole row.
ReportLayouter::Block ReportLayouter::rowBlock(const ReportDocument &document,
                                               const QList<qreal> &edges, int row) const
{
    Block block;
    for (const ReportLine &line : document.rows[row].lines) {
        Block slices = lineSlices(document, edges, line, Band::Detail, row);
        block.insert(block.end(), slices.begin(), slices.end());
    }
    if (block.empty())
        block.push_back(Slice{m_measure.lineHeight(document.fontSize), {}, false});
    block.back().height += RowGap;
    block.back().ruleBelow = document.ruleBetweenRows;
    return block;
}

// One slice per wrapped line, each a text of the full width starting at Margin.
ReportLayouter::Block ReportLayouter::textBlock(const QString &text, qreal width, Band band,
                                                bool bold, qreal fontSize,
                                                Qt::Alignment alignment) const
{
    const qreal lineHeight = m_measure.lineHeight(fontSize);
    Block block;
    const TextWrapper wrapper(m_measure, fontSize, bold);
    for (const QString &line : wrapper.wrap(text, width)) {
        block.push_back(Slice{
            lineHeight,
            {{band, -1, QRectF(Margin, 0, width, lineHeight), line, fontSize, bold, alignment}},
            false});
    }
    return block;
}

// Built once and copied onto every page by the Pager.
ReportLayouter::Block ReportLayouter::headerBlock(const ReportDocument &document,
                                                  const QList<qreal> &edges) const
{
    const qreal size = document.fontSize;
    const qreal width = edges.last() - Margin;
    // The page number's width is reserved with four-digit values because the real count is known
    // only after layout. The PageNumber text stays empty until layout() fills it in.
    const qreal numberWidth = m_measure.width(pageNumberText(9999, 9999), size, false);
    Block block;
    // The client name is three points larger, bold and cut to the width left beside the page
    // number.
    const qreal nameHeight = m_measure.lineHeight(size + 3);
    const TextWrapper nameWrapper(m_measure, size + 3, true);
    block.push_back(Slice{
        nameHeight,
        {{Band::PageHeader, -1, QRectF(Margin, 0, width - numberWidth, nameHeight),
          nameWrapper.elide(document.header.clientName, width - numberWidth), size + 3, true,
          Qt::AlignLeft},
         {Band::PageNumber, -1, QRectF(edges.last() - numberWidth, 0, numberWidth, nameHeight),
          QString(), size, false, Qt::AlignRight}},
        false});
    QStringList lines = document.header.lines;
    // The address line is printed first, above the other header lines.
    if (!document.header.addressLine.isEmpty())
        lines.prepend(document.header.addressLine);
    for (const QString &line : std::as_const(lines)) {
        Block text = textBlock(line, width, Band::PageHeader, false, size, Qt::AlignLeft);
        block.insert(block.end(), text.begin(), text.end());
    }
    Block title =
        textBlock(document.header.title, width, Band::PageHeader, true, size + 2, Qt::AlignHCenter);
    block.insert(block.end(), title.begin(), title.end());
    block.back().height += RowGap;
    block.back().ruleBelow = true;
    // The column-title line is added only when at least one title is non-empty, and it goes
    // through lineSlices() so the titles line up with the detail cells.
    const bool titled = std::any_of(document.columns.begin(), document.columns.end(),
                                    [](const ReportColumn &c) { return !c.title.isEmpty(); });
    if (titled) {
        ReportLine line;
        for (const ReportColumn &column : document.columns)
            line.cells.append(ReportCell{QString(), column.title, 1, false, true, {}});
        Block titles = lineSlices(document, edges, line, Band::ColumnTitles, -1);
        titles.back().height += RowGap;
        titles.back().ruleBelow = true;
        block.insert(block.end(), titles.begin(), titles.end());
    }
    // This extra gap separates the header from the first body line on every page.
    block.back().height += RowGap;
    return block;
}

// One bold cell per column: summed columns print their sum, and the label appears only in column 0
// and only when that column is not summed.
ReportLayouter::Block ReportLayouter::totalsBlock(const ReportDocument &document,
                                                  const QList<qreal> &edges, const QString &label,
                                                  const QList<qint64> &sums, Band band) const
{
    ReportLine line;
    for (int column = 0; column < document.columns.size(); ++column) {
        // A sum is an amount: printed whole like the amounts it adds up.
        ReportCell cell =
            document.columns[column].summed ? ReportCell::money(sums.value(column)) : ReportCell();
        cell.bold = true;
        if (!document.columns[column].summed && column == 0)
            cell.text = label;
        line.cells.append(cell);
    }
    Block block = lineSlices(document, edges, line, band, -1);
    block.back().height += RowGap;
    return block;
}

// Walks the cells the same way lineSlices() does, advancing by span. An amount counts only in the
// column its cell starts in, and only when that column is summed.
void ReportLayouter::addSums(const ReportDocument &document, const ReportRow &row,
                             QList<qint64> &sums) const
{
    for (const ReportLine &line : row.lines) {
        int column = 0;
        for (const ReportCell &cell : line.cells) {
            if (column < document.columns.size() && document.columns[column].summed && cell.amount)
                sums[column] += *cell.amount;
            column += std::max(1, cell.span);
        }
    }
}

QList<qint64> ReportLayouter::placeRows(Pager &pager, const ReportDocument &document,
                                        const QList<qreal> &edges) const
{
    // At least one entry, matching columnEdges() falling back to one column when there are none.
    const QList<qint64> zero(std::max<qsizetype>(document.columns.size(), 1), 0);
    QList<qint64> groupSums = zero;
    QList<qint64> totals = zero;
    // Groups are active only when some row has a non-empty group; otherwise no headers or footers
    // appear.
    const bool grouped = std::any_of(document.rows.begin(), document.rows.end(),
                                     [](const ReportRow &r) { return !r.group.isEmpty(); });
    for (int row = 0; row < document.rows.size(); ++row) {
        const ReportRow &data = document.rows[row];
        const Block block = rowBlock(document, edges, row);
        // A group opens when the group name differs from the previous row's, so names that are not
        // adjacent open the same group again.
        const bool opensGroup = grouped && (row == 0 || data.group != document.rows[row - 1].group);
        // The previous group's footer is placed before the next header; row 0 has no earlier group
        // to close.
        if (opensGroup && row > 0 && document.groupFooters) {
            pager.place(totalsBlock(document, edges, document.groupFooterLabel, groupSums,
                                    Band::GroupFooter));
            groupSums = zero;
        }
        if (opensGroup) {
            // A group header never stays alone at the foot of a page.
            const qreal firstRow = std::min(Pager::heightOf(block), pager.bodyHeight() / 2);
            pager.place(textBlock(data.group, edges.last() - Margin, Band::GroupHeader, true,
                                  document.fontSize, Qt::AlignLeft),
                        firstRow);
        }
        pager.place(block);
        // Sums are taken after the row is placed and reset only at a footer, so each footer totals
        // its own group.
        addSums(document, data, groupSums);
        addSums(document, data, totals);
    }
    // Closes the last group; with no rows, grouped is false and no footer is printed.
    if (grouped && document.groupFooters)
        pager.place(
            totalsBlock(document, edges, document.groupFooterLabel, groupSums, Band::GroupFooter));
    return totals;
}

// With no rows, the no-data text stands in for the totals; otherwise the totals come when
// hasSums() says so. The document's summary lines follow either way.
ReportLayouter::Block ReportLayouter::summaryBlock(const ReportDocument &document,
                                                   const QList<qreal> &edges,
                                                   const QList<qint64> &totals) const
{
    Block summary;
    if (document.rows.isEmpty())
        summary = textBlock(document.noDataText, edges.last() - Margin, Band::NoData, false,
                            document.fontSize, Qt::AlignHCenter);
    else if (document.hasSums())
        summary = totalsBlock(document, edges, document.summaryTotalLabel, totals, Band::Summary);
    for (const ReportLine &line : document.summary) {
        Block slices = lineSlices(document, edges, line, Band::Summary, -1);
        summary.insert(summary.end(), slices.begin(), slices.end());
    }
    // A half-line spacer goes above the summary only when there is something to space.
    if (!summary.empty())
        summary.insert(summary.begin(),
                       Slice{m_measure.lineHeight(document.fontSize) / 2, {}, false});
    return summary;
}

PagedReport ReportLayouter::layout(const ReportDocument &document) const
{
    PagedReport report;
    report.orientation = document.orientation;
    report.pageSize = a4(document.orientation);
    // The printable width is the page width minus both margins; the body ends one margin above the
    // page bottom.
    const QList<qreal> edges = columnEdges(document, report.pageSize.width() - 2 * Margin);
    Pager pager(report, headerBlock(document, edges), report.pageSize.height() - Margin);
    const QList<qint64> totals = placeRows(pager, document, edges);
    const Block summary = summaryBlock(document, edges, totals);
    if (!summary.empty())
        pager.place(summary);

    // Every page's PageNumber text gets "page of count" now that all pages exist.
    const int count = report.pageCount();
    for (int page = 0; page < count; ++page) {
        for (PlacedText &text : report.pages[page].texts) {
            if (text.band == Band::PageNumber)
                text.text = pageNumberText(page + 1, count);
        }
    }
    return report;
}

} // namespace zolt::report
