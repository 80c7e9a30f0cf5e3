/*
 * Turns a TableReport into a PagedReport in two stages. First it builds Blocks of Slices, where
 * each slice is a horizontal strip whose texts, fills, rules and images hold y offsets relative to
 * its own top. Then the nested Pager stacks those slices down the page and shifts each item to its
 * absolute y. layout computes the column edges once from the report's weights and builds the page
 * header block, which Pager copies onto each new page. It then walks the section tree through
 * placeSection and places the summary and signature blocks last. Page numbers are unknown while
 * placing, so the header carries an empty PageNumber text that layout fills in after the last page
 * exists.
 */
#include "report/TableLayouter.h"

#include "report/ReportLayouter.h"
#include "report/TextWrapper.h"

#include <algorithm>

namespace zolt::report {

// Places blocks of slices on pages; a new page starts with a copy of the page header.
class TableLayouter::Pager
{
public:
    // Opening the first page here means put can always write to pages.last(), even when the report
    // body places nothing.
    Pager(PagedReport &report, Block header, qreal bodyBottom)
        : m_report(report), m_header(std::move(header)), m_bottom(bodyBottom)
    {
        newPage();
    }

    // Room for body content on a fresh page: the bottom limit minus the header's height. It tells
    // a block that could fit on an empty page from one that never will.
    qreal bodyHeight() const { return m_bottom - m_bodyTop; }
    qreal remaining() const { return m_bottom - m_y; }
    // True when nothing sits below the header on the current page yet. Breaking here would only
    // add another page holding just the header, so callers skip the break.
    bool atBodyTop() const { return m_y <= m_bodyTop; }

    // m_y restarts at the top margin and the header slices go through put, so the header's texts,
    // rules and logo land at the same positions on every page. m_bodyTop records where the body
    // starts.
    void newPage()
    {
        m_report.pages.append(ReportPage());
        m_y = Margin;
        for (const Slice &slice : m_header)
            put(slice);
        m_bodyTop = m_y;
    }

    // Whole on this page (with keepWithNext below it), else whole on the next; a block taller
    // than a page flows slice by slice.
    void place(const Block &block, qreal keepWithNext = 0)
    {
        // keepWithNext reserves room for what must follow. For example, a header of 10 plus 10.5
        // kept with it, on a page with 15 left, gives 20.5 > 15, so the header moves to the next
        // page instead of staying alone at its foot.
        const qreal height = heightOf(block) + keepWithNext;
        // Breaks only when the block plus its follower fits on an empty page. A taller block
        // starts here and flows, since moving it would split it anyway and waste the rest of this
        // page.
        if (height > remaining() && !atBodyTop() && height <= bodyHeight())
            newPage();
        for (const Slice &slice : block) {
            // Each slice is checked again, so a block taller than a page breaks between slices. A
            // slice taller than the whole body is still put at the top of a page and runs past the
            // bottom.
            if (slice.height > remaining() && !atBodyTop())
                newPage();
            put(slice);
        }
    }

    // Sum of the slice heights; an empty block gives 0.
    static qreal heightOf(const Block &block)
    {
        qreal height = 0;
        for (const Slice &slice : block)
            height += slice.height;
        return height;
    }

private:
    // Shifts a slice's relative coordinates down by m_y. Full-width rules run from the left margin
    // to the page width minus the margin, independent of the column edges. ruleAbove is drawn at
    // the slice's top, and ruleBelow after m_y has moved past the height, which puts it at the
    // slice's bottom.
    void put(const Slice &slice)
    {
        ReportPage &page = m_report.pages.last();
        const qreal right = m_report.pageSize.width() - Margin;
        if (slice.ruleAbove)
            page.rules.append(QLineF(Margin, m_y, right, m_y));
        for (PlacedText text : slice.texts) {
            text.rect.translate(0, m_y);
            page.texts.append(text);
        }
        for (const QRectF &fill : slice.fills)
            page.fills.append(fill.translated(0, m_y));
        for (const QLineF &line : slice.lines)
            page.rules.append(line.translated(0, m_y));
        for (PlacedImage image : slice.images) {
            image.rect.translate(0, m_y);
            page.images.append(image);
        }
        m_y += slice.height;
        if (slice.ruleBelow)
            page.rules.append(QLineF(Margin, m_y, right, m_y));
    }

    PagedReport &m_report;
    Block m_header;
    qreal m_bottom;
    qreal m_bodyTop = Margin;
    // Next free y on the last page. newPage in the constructor overwrites both initial values.
    qreal m_y = Margin;
};

// Returns one more x position than there are columns, starting at Margin, with each column taking
// weight/total of the width and negative weights counted as 0. With weights 1, 1.5, 1.5 and width
// 400, the total is 4, so the edges are Margin, Margin+100, Margin+250 and Margin+400. No columns
// act as one full-width column. If no weight is positive, every column gets an equal share.
TableLayouter::Edges TableLayouter::edgesOf(const QList<TableColumn> &columns, qreal width) const
{
    QList<TableColumn> all = columns;
    if (all.isEmpty())
        all.append(TableColumn());
    qreal total = 0;
    for (const TableColumn &column : all)
        total += std::max<qreal>(column.weight, 0);
    Edges edges{Margin};
    for (const TableColumn &column : all) {
        const qreal share =
            total > 0 ? std::max<qreal>(column.weight, 0) / total : 1.0 / qreal(all.size());
        edges.append(edges.last() + share * width);
    }
    return edges;
}

// Cells fill columns left to right, each covering its span, and cells past the last column are
// dropped. Text sits inside the span with CellPadding on both sides. A cell with wrap set or
// containing a newline is wrapped onto several lines; any other cell is elided to one line. The
// slice is as tall as its tallest cell plus LineGap.
TableLayouter::Slice TableLayouter::lineSlice(const TableLine &line, const Edges &edges,
                                              const QList<TableColumn> &columns, Band band, int row,
                                              qreal fontSize, bool bold) const
{
    const qreal lineHeight = m_measure.lineHeight(fontSize);
    Slice slice;
    int lines = 1;
    int column = 0;
    const int columnCount = int(edges.size()) - 1;
    for (const TableCell &cell : line.cells) {
        if (column >= columnCount)
            break;
        // A span below 1 counts as 1 and is clipped at the last column. For example, with 4
        // columns, a cell at column 2 with span 5 gets last = 4 and covers columns 2 and 3.
        const int last = std::min(columnCount, column + std::max(1, cell.span));
        const qreal left = edges[column] + CellPadding;
        // Kept at least 1 so a very narrow span still gives the wrapper a positive width.
        const qreal width = std::max<qreal>(edges[last] - CellPadding - left, 1);
        // A spanning cell without its own alignment takes that of its first column. Columns beyond
        // the columns list fall back to left alignment.
        const Qt::Alignment alignment = cell.alignment.value_or(
            column < columns.size() ? columns[column].alignment : Qt::AlignLeft);
        // The column advances before the empty-text check, so an empty cell still takes up its
        // columns.
        column = last;
        if (cell.text.isEmpty())
            continue;
        const bool cellBold = bold || cell.bold;
        const TextWrapper wrapper(m_measure, fontSize, cellBold);
        const bool multiLine = cell.wrap || cell.text.contains(QLatin1Char('\n'));
        const QStringList texts = multiLine ? wrapper.wrap(cell.text, width)
                                            : QStringList{wrapper.elide(cell.text, width)};
        for (int i = 0; i < texts.size(); ++i) {
            // Each wrapped line becomes one PlacedText at y offset i * lineHeight within the
            // slice. row passes through unchanged, and callers give -1 for non-detail lines.
            slice.texts.append({band, row, QRectF(left, i * lineHeight, width, lineHeight),
                                texts[i], fontSize, cellBold, alignment});
        }
        // lines starts at 1, so a line whose cells are all empty still takes one line's height.
        lines = std::max(lines, int(texts.size()));
    }
    slice.height = lines * lineHeight + LineGap;
    if (line.shaded)
        slice.fills.append(QRectF(Margin, 0, edges.last() - Margin, slice.height));
    slice.ruleAbove = line.ruleAbove;
    slice.ruleBelow = line.ruleBelow;
    return slice;
}

// Wraps free text into a slice at the given left and width, with row -1. Its height is the number
// of wrapped lines times lineHeight, at least one line, and unlike lineSlice it adds no LineGap.
TableLayouter::Slice TableLayouter::textSlice(const QString &text, qreal left, qreal width,
                                              Band band, qreal fontSize, bool bold,
                                              Qt::Alignment alignment) const
{
    const qreal lineHeight = m_measure.lineHeight(fontSize);
    const TextWrapper wrapper(m_measure, fontSize, bold);
    const QStringList lines = wrapper.wrap(text, width);
    Slice slice;
    for (int i = 0; i < lines.size(); ++i)
        slice.texts.append({band, -1, QRectF(left, i * lineHeight, width, lineHeight), lines[i],
                            fontSize, bold, alignment});
    slice.height = qreal(std::max<qsizetype>(lines.size(), 1)) * lineHeight;
    return slice;
}

TableLayouter::Block TableLayouter::headerBlock(const TableReport &report, const Edges &edges) const
{
    const TableReportHeader &header = report.header;
    const qreal size = report.fontSize;
    const qreal right = edges.last();
    // The right-hand box is as wide as the wider of the label at size+1 bold and a page-number
    // text built for page 9999 of 9999. The reserved width therefore does not depend on the real
    // page count.
    const qreal rightWidth =
        std::max(m_measure.width(ReportLayouter::pageNumberText(9999, 9999), size, false),
                 m_measure.width(header.label, size + 1, true));
    const bool hasLogo = !header.logo.isEmpty();
    // When there is a logo, the left-hand text starts 6 points past it.
    const qreal textLeft = hasLogo ? Margin + LogoSize + 6 : Margin;
    const qreal textWidth = right - rightWidth - 6 - textLeft;

    Block block;
    Slice first = textSlice(header.clientName, textLeft, textWidth, Band::PageHeader, size + 3,
                            true, Qt::AlignLeft);
    // The label and the page number are stacked at y 0 and y 12, each 12 high. That is why the
    // first slice is raised to at least 24.
    first.texts.append({Band::PageHeader, -1, QRectF(right - rightWidth, 0, rightWidth, 12),
                        header.label, size + 1, true, Qt::AlignRight});
    // Left empty here; layout fills it in by its PageNumber band once the page count is known.
    first.texts.append({Band::PageNumber, -1, QRectF(right - rightWidth, 12, rightWidth, 12),
                        QString(), size, false, Qt::AlignRight});
    first.height = std::max<qreal>(first.height, 24);
    if (hasLogo)
        first.images.append({QRectF(Margin, 0, LogoSize, LogoSize), header.logo});
    block.push_back(first);
    QStringList lines = header.lines;
    if (!header.addressLine.isEmpty())
        lines.prepend(header.addressLine);
    for (const QString &line : std::as_const(lines))
        block.push_back(
            textSlice(line, textLeft, textWidth, Band::PageHeader, size, false, Qt::AlignLeft));
    // With a logo, the lines beside it may be shorter than it, so the last of them grows until the
    // title starts 2 points below the logo. For example, with LogoSize 42 and lines totalling 30,
    // the last slice gains 14 and the block reaches 44.
    if (hasLogo && Pager::heightOf(block) < LogoSize + 2)
        block.back().height += LogoSize + 2 - Pager::heightOf(block);
    // The title and the lines after it span the full table width from Margin instead of sitting
    // beside the logo.
    const qreal width = right - Margin;
    block.push_back(
        textSlice(header.title, Margin, width, Band::PageHeader, size + 2, true, Qt::AlignHCenter));
    for (const QString &line : header.linesAfterTitle)
        block.push_back(
            textSlice(line, Margin, width, Band::PageHeader, size, true, Qt::AlignLeft));
    block.back().height += 2;
    block.back().ruleBelow = true;
    // Headings are bold in the ColumnTitles band, and the last one gets a rule below it, so
    // headings repeat on every page with the header.
    Block headings = linesBlock(report.headings, report, edges, Band::ColumnTitles, true);
    if (!headings.empty()) {
        headings.back().ruleBelow = true;
        block.insert(block.end(), headings.begin(), headings.end());
    }
    // Adds 2 points between the header and the first body line.
    block.back().height += 2;
    return block;
}

TableLayouter::Block TableLayouter::linesBlock(const QList<TableLine> &lines,
                                               const TableReport &report, const Edges &edges,
                                               Band band, bool bold) const
{
    Block block;
    for (const TableLine &line : lines)
        block.push_back(lineSlice(line, edges, report.columns, band, -1, report.fontSize, bold));
    return block;
}

// Flattens a section and its descendants, depth first, into one block in print order: header,
// details, children, footer. row is advanced once per detail line, so numbering continues across
// sections.
TableLayouter::Block TableLayouter::sectionBlock(const TableSection &section,
                                                 const TableReport &report, const Edges &edges,
                                                 int &row) const
{
    Block block = linesBlock(section.header, report, edges, Band::GroupHeader, false);
    for (const TableLine &line : section.details)
        block.push_back(
            lineSlice(line, edges, report.columns, Band::Detail, row++, report.fontSize, false));
    for (const TableSection &child : section.children) {
        Block inner = sectionBlock(child, report, edges, row);
        block.insert(block.end(), inner.begin(), inner.end());
    }
    Block footer = linesBlock(section.footer, report, edges, Band::GroupFooter, false);
    block.insert(block.end(), footer.begin(), footer.end());
    return block;
}

void TableLayouter::placeSection(Pager &pager, const TableSection &section,
                                 const TableReport &report, const Edges &edges, int &row) const
{
    // Skipped at the body top, so a section flagged newPage right after a break does not leave a
    // page with only the header.
    if (section.newPage && !pager.atBodyTop())
        pager.newPage();
    // The whole subtree goes to Pager as one block: it moves to a new page only if it fits on an
    // empty one, and otherwise it flows. Children's own newPage and keepTogether flags are not
    // read on this path.
    if (section.keepTogether) {
        pager.place(sectionBlock(section, report, edges, row));
        return;
    }
    // The header goes with the first line that follows it.
    const Block header = linesBlock(section.header, report, edges, Band::GroupHeader, false);
    // An estimate of what must follow the header on its page. That is one line height plus LineGap
    // before details, or two when child sections follow (their header and first line).
    qreal next = 0;
    if (!section.details.isEmpty())
        next = m_measure.lineHeight(report.fontSize) + LineGap;
    else if (!section.children.isEmpty())
        next = 2 * (m_measure.lineHeight(report.fontSize) + LineGap);
    if (!header.empty())
        pager.place(header, std::min(next, pager.bodyHeight() / 2));
    for (const TableLine &line : section.details)
        pager.place(
            {lineSlice(line, edges, report.columns, Band::Detail, row++, report.fontSize, false)});
    // Children recurse with the same pager and row counter, so their own newPage and keepTogether
    // flags take effect.
    for (const TableSection &child : section.children)
        placeSection(pager, child, report, edges, row);
    const Block footer = linesBlock(section.footer, report, edges, Band::GroupFooter, false);
    // The footer is placed as one block and moves whole to the next page when it does not fit.
    if (!footer.empty())
        pager.place(footer);
}

TableLayouter::Block TableLayouter::tableBlock(const SummaryTable &table, const TableReport &report,
                                               qreal width) const
{
    // Each summary table gets edges from its own columns over the same width as the report.
    const Edges edges = edgesOf(table.columns, width);
    Block block;
    // A blank slice one line high separates the table from what precedes it.
    block.push_back(Slice{m_measure.lineHeight(report.fontSize), {}, {}, {}, {}, false, false});
    if (!table.title.isEmpty())
        block.push_back(textSlice(table.title, Margin, width, Band::Summary, report.fontSize + 1,
                                  true, Qt::AlignHCenter));
    for (const TableLine &line : table.headings)
        block.push_back(
            lineSlice(line, edges, table.columns, Band::Summary, -1, report.fontSize, true));
    if (!block.empty()) {
        block.back().ruleBelow = true;
        // Marks the rule above the first slice after the spacer and the optional title, and the
        // rule below the last heading, so the headings sit between two rules.
        block[table.title.isEmpty() ? 1 : 2].ruleAbove = true;
    }
    for (const TableLine &line : table.rows)
        block.push_back(
            lineSlice(line, edges, table.columns, Band::Summary, -1, report.fontSize, false));
    // A rule closes the table under its last slice.
    block.back().ruleBelow = true;
    return block;
}

TableLayouter::Block TableLayouter::signatureBlock(const TableReport &report, qreal width) const
{
    Block block;
    if (report.signatures.isEmpty())
        return block;
    const qreal size = report.fontSize;
    const qreal lineHeight = m_measure.lineHeight(size);
    if (!report.signatureTitle.isEmpty()) {
        block.push_back(Slice{lineHeight, {}, {}, {}, {}, false, false});
        block.push_back(textSlice(report.signatureTitle, Margin, width, Band::Summary, size, true,
                                  Qt::AlignHCenter));
    }
    // Room to sign, a line to sign on, and the names side by side, each over its role.
    Slice space{3 * lineHeight, {}, {}, {}, {}, false, false};
    Slice names{lineHeight, {}, {}, {}, {}, false, false};
    Slice roles{lineHeight, {}, {}, {}, {}, false, false};
    const int count = int(report.signatures.size());
    // The width splits into equal slots, each inset 12 on both sides. For example, 3 signatures
    // over 540 gives slots of 180, leaving 156 for each line and its texts.
    const qreal slot = width / count;
    for (int i = 0; i < count; ++i) {
        const qreal left = Margin + i * slot + 12;
        const qreal inner = slot - 24;
        // The signing line lies 1 point above the bottom of the three-line space, just over the
        // name.
        space.lines.append(QLineF(left, space.height - 1, left + inner, space.height - 1));
        const Signatory &signatory = report.signatures[i];
        const Slice name =
            textSlice(signatory.name, left, inner, Band::Summary, size, true, Qt::AlignHCenter);
        const Slice role =
            textSlice(signatory.role, left, inner, Band::Summary, size, false, Qt::AlignHCenter);
        // Names from all slots are merged into one slice as tall as the tallest wrapped name, so
        // every name starts at the same y. Roles are merged the same way.
        names.texts += name.texts;
        names.height = std::max(names.height, name.height);
        roles.texts += role.texts;
        roles.height = std::max(roles.height, role.height);
    }
    block.push_back(space);
    block.push_back(names);
    block.push_back(roles);
    return block;
}

TableLayouter::Block TableLayouter::summaryBlock(const TableReport &report,
                                                 const Edges &edges) const
{
    Block summary;
    const qreal width = edges.last() - Margin;
    // The no-data text appears only when the body tree has no detail lines, the body has no child
    // sections, and a text is set.
    if (report.body.detailCount() == 0 && report.body.children.isEmpty() &&
        !report.noDataText.isEmpty())
        summary.push_back(textSlice(report.noDataText, Margin, width, Band::NoData, report.fontSize,
                                    false, Qt::AlignHCenter));
    Block totals = linesBlock(report.totals, report, edges, Band::Summary, true);
    // A rule above the first totals line separates the totals from the body.
    if (!totals.empty())
        totals.front().ruleAbove = true;
    summary.insert(summary.end(), totals.begin(), totals.end());
    for (const SummaryTable &table : report.tables) {
        Block block = tableBlock(table, report, width);
        summary.insert(summary.end(), block.begin(), block.end());
    }
    return summary;
}

PagedReport TableLayouter::layout(const TableReport &report) const
{
    PagedReport paged;
    paged.orientation = report.orientation;
    // Edges span the page width minus both margins, and the body may reach the page height minus
    // the bottom margin.
    paged.pageSize = ReportLayouter::a4(report.orientation);
    const Edges edges = edgesOf(report.columns, paged.pageSize.width() - 2 * Margin);
    Pager pager(paged, headerBlock(report, edges), paged.pageSize.height() - Margin);
    int row = 0;
    // The body is a section too: its header and footer print once, around everything.
    placeSection(pager, report.body, report, edges, row);
    const Block summary = summaryBlock(report, edges);
    // The summary goes to Pager as one block: whole on the current page if it fits, otherwise on
    // the next, unless it is taller than a page.
    if (!summary.empty())
        pager.place(summary);
    const Block signatures = signatureBlock(report, edges.last() - Margin);
    if (!signatures.empty())
        pager.place(signatures);

    // page is 0-based, so the first page reads as page 1 of count.
    const int count = paged.pageCount();
    for (int page = 0; page < count; ++page) {
        for (PlacedText &text : paged.pages[page].texts) {
            if (text.band == Band::PageNumber)
                text.text = ReportLayouter::pageNumberText(page + 1, count);
        }
    }
    return paged;
}

} // namespace zolt::report
