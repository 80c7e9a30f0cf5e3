/*
 * Checks how ReportLayouter turns a ReportDocument into pages of placed texts. It uses
 * FixedMeasure, so every width and height follows fixed rules: each character is half the font
 * size wide and each line is the font size plus two. Helpers build a three-column document and its
 * rows, then read the placed texts back by row, by band or by page. Tests cover page flow and
 * numbering, wrapping, keeping rows together, group bands with sums, the empty report, cut cells
 * and amount formatting.
 */
#include "FixedMeasure.h"
#include "report/ReportLayouter.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zolt::report;

namespace {

// The lowest point any text may reach on a portrait A4 page: the page height less the margin.
const qreal kBottom = ReportLayouter::a4(Orientation::Portrait).height() - ReportLayouter::Margin;

// Three columns with relative widths 1, 3 and 1; only Valor is right-aligned and has its last flag
// set.
ReportDocument baseDocument()
{
    ReportDocument document;
    document.header.clientName = QStringLiteral("PREFEITURA MUNICIPAL");
    document.header.addressLine = QStringLiteral("Rua A, 10");
    document.header.lines = {QStringLiteral("Exercício: 2014")};
    document.header.title = QStringLiteral("RELAÇÃO");
    document.columns = {ReportColumn{QStringLiteral("Código"), 1, Qt::AlignLeft, false},
                        ReportColumn{QStringLiteral("Descrição"), 3, Qt::AlignLeft, false},
                        ReportColumn{QStringLiteral("Valor"), 1, Qt::AlignRight, true}};
    return document;
}

// A single-line row holding the number, "Linha n" and money(amount). The amount is in hundredths,
// so 250 prints as 2,50; the optional group name drives the group bands.
ReportRow simpleRow(int number, qint64 amount, const QString &group = QString())
{
    ReportCell code;
    code.text = QString::number(number);
    ReportCell name;
    name.text = QStringLiteral("Linha %1").arg(number);
    return ReportRow{group, {ReportLine{{code, name, ReportCell::money(amount)}}}};
}

// A wrapping cell that spans all three columns, so its text can use the full width and make the
// row taller.
ReportRow memoRow(const QString &text)
{
    ReportCell memo;
    memo.text = text;
    memo.span = 3;
    memo.wrap = true;
    return ReportRow{QString(), {ReportLine{{memo}}}};
}

PagedReport layOut(const ReportDocument &document)
{
    // One static FixedMeasure serves every layout.
    static const zolt::test::FixedMeasure measure;
    return ReportLayouter(measure).layout(document);
}

// Top and bottom of a row's texts on a page.
std::pair<qreal, qreal> extentOf(const ReportPage &page, int row)
{
    // The start values 1e9 and -1 are replaced by any text of the row; a row with no text on the
    // page comes back as (1e9, -1).
    qreal top = 1e9, bottom = -1;
    for (const PlacedText &text : page.texts) {
        if (text.row == row) {
            top = std::min(top, text.rect.top());
            bottom = std::max(bottom, text.rect.bottom());
        }
    }
    return {top, bottom};
}

QString detailText(const PagedReport &report)
{
    // Joins detail texts from all pages in placement order, separated by spaces, so a row split
    // over lines or pages can be compared with its whole text.
    QStringList parts;
    for (const ReportPage &page : report.pages)
        for (const PlacedText &text : page.texts)
            if (text.band == Band::Detail)
                parts << text.text;
    return parts.join(QLatin1Char(' '));
}

qreal headerBottom(const ReportPage &page)
{
    // The line below which detail texts must start.
    qreal bottom = 0;
    for (const PlacedText &text : page.texts)
        if (text.band == Band::PageHeader || text.band == Band::ColumnTitles)
            bottom = std::max(bottom, text.rect.bottom());
    return bottom;
}

} // namespace

TEST(ReportLayoutTest, RowsFlowOverPagesInOrderWithHeaderAndPageNofM)
{
    ReportDocument document = baseDocument();
    // 150 rows, enough for more than two pages.
    for (int i = 0; i < 150; ++i)
        document.rows.append(simpleRow(i, 100));
    const PagedReport report = layOut(document);
    ASSERT_GT(report.pageCount(), 2);

    QList<int> seen;
    for (int p = 0; p < report.pageCount(); ++p) {
        const ReportPage &page = report.pages[p];
        SCOPED_TRACE(p);
        EXPECT_EQ(
            page.textsOf(Band::PageNumber),
            QStringList{QStringLiteral("Página %1 de %2").arg(p + 1).arg(report.pageCount())});
        EXPECT_TRUE(
            page.textsOf(Band::PageHeader).contains(QStringLiteral("PREFEITURA MUNICIPAL")));
        EXPECT_TRUE(page.textsOf(Band::ColumnTitles).contains(QStringLiteral("Descrição")));
        for (const PlacedText &text : page.texts) {
            if (text.band == Band::Detail) {
                EXPECT_GE(text.rect.top(), headerBottom(page));
                EXPECT_LE(text.rect.bottom(), kBottom);
            }
        }
        // Gathered across all pages, the rows must come out as 0 to 149, each once and in order.
        seen += page.rows();
        // A page ends only when the next row no longer fits under its last one.
        if (p + 1 < report.pageCount()) {
            const int next = report.pages[p + 1].rows().first();
            const auto [nextTop, nextBottom] = extentOf(report.pages[p + 1], next);
            const auto [lastTop, lastBottom] = extentOf(page, page.rows().last());
            // The last row's bottom plus the next row's height passes kBottom less RowGap, so the
            // next row could not have fit; this shows pages are not cut early.
            EXPECT_GT(lastBottom + (nextBottom - nextTop), kBottom - ReportLayouter::RowGap);
        }
    }
    QList<int> expected;
    for (int i = 0; i < 150; ++i)
        expected << i;
    EXPECT_EQ(seen, expected);
}

TEST(ReportLayoutTest, MemoWrapsInsideItsCellAndGrowsTheRow)
{
    ReportDocument document = baseDocument();
    QStringList words;
    for (int i = 0; i < 120; ++i)
        words << QStringLiteral("palavra%1").arg(i);
    // One 120-word memo between two plain rows.
    document.rows = {simpleRow(1, 0), memoRow(words.join(QLatin1Char(' '))), simpleRow(2, 0)};
    const PagedReport report = layOut(document);
    ASSERT_EQ(report.pageCount(), 1);
    const ReportPage &page = report.pages.first();

    QStringList memoLines;
    qreal right = 0;
    for (const PlacedText &text : page.texts) {
        if (text.row == 1) {
            memoLines << text.text;
            // At the 8 point detail size FixedMeasure gives 4 points per character, so left plus 4
            // times the length is where each line ends.
            right = std::max(right, text.rect.left() + 4 * text.text.size()); // 8 pt / 2
        }
    }
    EXPECT_GT(memoLines.size(), 5);
    // Joining the lines with spaces gives back the original text, so lines break only at spaces
    // and no word is lost.
    EXPECT_EQ(memoLines.join(QLatin1Char(' ')), words.join(QLatin1Char(' ')));
    EXPECT_LE(right, ReportLayouter::a4(Orientation::Portrait).width() - ReportLayouter::Margin);
    const auto [top, bottom] = extentOf(page, 1);
    // Each wrapped line adds 10 points, font 8 plus 2, with no extra padding in the row.
    EXPECT_DOUBLE_EQ(bottom - top, memoLines.size() * 10.0);
    EXPECT_GE(extentOf(page, 2).first, bottom); // the next row starts under the grown one
}

TEST(ReportLayoutTest, RowKeptTogetherUnlessTallerThanAPage)
{
    const QStringList five = {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três"),
                              QStringLiteral("quatro"), QStringLiteral("cinco")};
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QStringLiteral("linha %1").arg(i);
    // However many rows come before it, the five-line row lands on one page somewhere.
    for (int before = 50; before < 62; ++before) {
        ReportDocument document = baseDocument();
        for (int i = 0; i < before; ++i)
            document.rows.append(simpleRow(i, 0));
        document.rows.append(memoRow(five.join(QLatin1Char('\n'))));
        // The 200-line memo is taller than a page, so it has to split over at least two pages.
        document.rows.append(memoRow(many.join(QLatin1Char('\n'))));
        const PagedReport report = layOut(document);

        int pagesWithFive = 0, pagesWithMany = 0;
        for (const ReportPage &page : report.pages) {
            pagesWithFive += page.rows().contains(before);
            pagesWithMany += page.rows().contains(before + 1);
            for (const PlacedText &text : page.texts)
                EXPECT_LE(text.rect.bottom(), kBottom);
        }
        EXPECT_EQ(pagesWithFive, 1) << before;
        EXPECT_GE(pagesWithMany, 2);
        // The detail text ends with both memos whole and in order, so moving or splitting them
        // loses nothing.
        EXPECT_TRUE(detailText(report).endsWith(five.join(QLatin1Char(' ')) + QLatin1Char(' ') +
                                                many.join(QLatin1Char(' '))));
    }
}

TEST(ReportLayoutTest, GroupsCarryHeadersFootersWithSumsAndTheSummaryTotal)
{
    ReportDocument document = baseDocument();
    // Turns on a Total line after each group.
    document.groupFooters = true;
    document.rows = {simpleRow(1, 100, QStringLiteral("GRUPO A")),
                     simpleRow(2, 250, QStringLiteral("GRUPO A")),
                     simpleRow(3, -5, QStringLiteral("GRUPO B"))};
    ReportCell signature;
    signature.text = QStringLiteral("Prefeito");
    document.summary = {ReportLine{{signature}}};
    const PagedReport report = layOut(document);
    ASSERT_EQ(report.pageCount(), 1);
    const ReportPage &page = report.pages.first();
    EXPECT_EQ(page.textsOf(Band::GroupHeader),
              (QStringList{QStringLiteral("GRUPO A"), QStringLiteral("GRUPO B")}));
    // The sums: GRUPO A is 100 + 250 = 350 hundredths, shown as 3,50, and GRUPO B is -5, shown as
    // -0,05.
    EXPECT_EQ(page.textsOf(Band::GroupFooter),
              (QStringList{QStringLiteral("Total"), QStringLiteral("3,50"), QStringLiteral("Total"),
                           QStringLiteral("-0,05")}));
    // The summary prints the grand total, 345 hundredths, before its own lines.
    EXPECT_EQ(page.textsOf(Band::Summary),
              (QStringList{QStringLiteral("Total Geral"), QStringLiteral("3,45"),
                           QStringLiteral("Prefeito")}));
    // Bands follow each other down the page in document order.
    qreal previous = 0;
    for (const PlacedText &text : page.texts) {
        // Page header, titles and page number are left out of the order check, so it only covers
        // the flowing bands.
        if (text.band != Band::PageHeader && text.band != Band::PageNumber &&
            text.band != Band::ColumnTitles) {
            EXPECT_GE(text.rect.top(), previous);
            previous = text.rect.top();
        }
    }
}

TEST(ReportLayoutTest, GroupHeaderNeverLastOnAPage)
{
    // Shifting the first row's height moves every later row: some shift puts a group header
    // where only it would fit.
    for (int shift = 1; shift <= 12; ++shift) {
        ReportDocument document = baseDocument();
        QStringList lines;
        for (int i = 0; i < shift; ++i)
            lines << QStringLiteral("x");
        document.rows.append(memoRow(lines.join(QLatin1Char('\n'))));
        for (int i = 0; i < 200; ++i)
            document.rows.append(simpleRow(i, 1, QStringLiteral("G%1").arg(i / 3)));
        const PagedReport report = layOut(document);
        for (const ReportPage &page : report.pages) {
            ASSERT_FALSE(page.texts.isEmpty());
            // A page never ends on a group header: one that would fit only by itself moves to the
            // next page together with its rows.
            EXPECT_NE(page.texts.last().band, Band::GroupHeader) << "shift " << shift;
        }
    }
}

TEST(ReportLayoutTest, EmptyReportPrintsHeaderNoticeAndSummary)
{
    ReportDocument document = baseDocument();
    ReportCell signature;
    signature.text = QStringLiteral("Contador");
    document.summary = {ReportLine{{signature}}};
    const PagedReport report = layOut(document);
    ASSERT_EQ(report.pageCount(), 1);
    // With no rows the layout prints a notice, and the summary and page number still appear on a
    // single page.
    EXPECT_EQ(report.pages[0].textsOf(Band::NoData),
              QStringList{QStringLiteral("Nenhum registro encontrado.")});
    EXPECT_EQ(report.pages[0].textsOf(Band::Summary), QStringList{QStringLiteral("Contador")});
    EXPECT_EQ(report.pages[0].textsOf(Band::PageNumber),
              QStringList{QStringLiteral("Página 1 de 1")});
}

TEST(ReportLayoutTest, LongFixedCellIsCutWithEllipsisInsideItsColumn)
{
    ReportDocument document = baseDocument();
    ReportRow row = simpleRow(1, 0);
    row.lines[0].cells[1].text = QString(300, QLatin1Char('N'));
    document.rows = {row};
    document.orientation = Orientation::Landscape;
    const PagedReport report = layOut(document);
    // Landscape swaps the sides of the page, so its width exceeds its height.
    EXPECT_GT(report.pageSize.width(), report.pageSize.height());
    for (const PlacedText &text : report.pages[0].texts) {
        // The Descrição cell holds 300 N's, far wider than its column.
        if (text.row == 0 && text.text.startsWith(QLatin1Char('N'))) {
            EXPECT_TRUE(text.text.endsWith(QChar(0x2026)));
            // At 4 points per character, the cut text ends inside its rect, with 0.001 of slack
            // for rounding.
            EXPECT_LE(text.rect.left() + 4 * text.text.size(), text.rect.right() + 0.001);
        }
    }
}

TEST(ReportLayoutTest, AmountsUseBrazilianSeparators)
{
    // Values are in hundredths, so 123456789 gives 1.234.567,89. The qint64 minimum is included
    // because its negation overflows, so its sign and digits must come out right without negating
    // it.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0,00"},
        {5, "0,05"},
        {-5, "-0,05"},
        {123456789, "1.234.567,89"},
        {-100000, "-1.000,00"},
        {std::numeric_limits<qint64>::min(), "-92.233.720.368.547.758,08"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(ReportDocument::formatAmount(value), QString::fromUtf8(text)) << value;
}
