/*
 * Tests the table-report pipeline in its three stages. NumberFormat turns Decimal values into
 * dot-grouped, comma-decimal text. SectionBuilder folds flat keyed rows into nested TableSections
 * with headers, footers, sums and shading. TableLayouter places sections, headings, summary tables
 * and signatures on pages, and all layouts here share one FixedMeasure. accountBuilder and
 * accountRows form a fixture of two accounts whose groups are either printed with a debit total or
 * hidden; the builder test and the page-break test both check what it yields.
 */
#include "FixedMeasure.h"
#include "report/NumberFormat.h"
#include "report/SectionBuilder.h"
#include "report/TableLayouter.h"

#include <gtest/gtest.h>

using namespace zolt::report;

namespace {

PagedReport layOut(const TableReport &report)
{
    static const zolt::test::FixedMeasure measure;
    return TableLayouter(measure).layout(report);
}

// Makes plain cells, one per text, in order; every other TableCell field keeps its default.
TableLine line(const QStringList &texts)
{
    TableLine result;
    for (const QString &text : texts) {
        TableCell cell;
        cell.text = text;
        result.cells.append(cell);
    }
    return result;
}

using Row = SectionBuilder::Row;

// The keys must match those read by accountBuilder. The group goes in as an int and is compared as
// text.
Row row(const QString &account, int group, const QString &debit, const QString &balance)
{
    return Row{{QStringLiteral("CONTA"), account},
               {QStringLiteral("GRUPO"), group},
               {QStringLiteral("DEBIT"), debit},
               {QStringLiteral("SALDO"), balance}};
}

// Two accounts with groups inside; group 1 and 6 rows carry balances and are not printed.
SectionBuilder accountBuilder()
{
    // The list names the summed columns, so DEBIT is index 0 for g.sum(0). Each detail line shows
    // the account and the debit.
    SectionBuilder builder({QStringLiteral("DEBIT")}, [](const Row &r) {
        return line({r.value(QStringLiteral("CONTA")).toString(),
                     r.value(QStringLiteral("DEBIT")).toString()});
    });
    // The outer level groups by account. Its header shows the balance of the account's first row
    // and its footer the balance of its last row. The first flag starts each account on a new
    // page, as the builder test asserts.
    builder.addLevel({[](const Row &r) { return r.value(QStringLiteral("CONTA")).toString(); },
                      [](const SectionBuilder::Group &g) {
                          return QList<TableLine>{line(
                              {QStringLiteral("INICIAL ") + g.first->value("SALDO").toString()})};
                      },
                      [](const SectionBuilder::Group &g) {
                          return QList<TableLine>{
                              line({QStringLiteral("FINAL ") + g.last->value("SALDO").toString()})};
                      },
                      true,
                      false,
                      {}});
    // The inner level groups by group, with no header and a footer holding the debit total. The
    // second flag sets keepTogether, and the last function hides groups 1 and 6 along with their
    // rows.
    builder.addLevel(
        {[](const Row &r) { return r.value(QStringLiteral("GRUPO")).toString(); },
         {},
         [](const SectionBuilder::Group &g) {
             return QList<TableLine>{
                 line({QStringLiteral("TOTAL"), NumberFormat::money().format(g.sum(0))})};
         },
         false,
         true,
         [](const SectionBuilder::Group &g) { return g.key == u"1" || g.key == u"6"; }});
    return builder;
}

QList<Row> accountRows()
{
    // Account A opens at 100 and debits 10.10 + 0.20 + 5 = 15.30, so it closes at 115.30. Account
    // B has only hidden groups.
    return {row("A", 1, "0", "100"), row("A", 2, "10.10", "0"),  row("A", 2, "0.20", "0"),
            row("A", 3, "5", "0"),   row("A", 6, "0", "115.30"), row("B", 1, "0", "7"),
            row("B", 6, "0", "7")};
}

} // namespace

TEST(NumberFormatTest, FormatsOfTheReports)
{
    struct Case
    {
        NumberFormat format;
        const char *value;
        const char *expected;
    };
    // money rounds to two places and drops the sign of a value that rounds to zero. quantity shows
    // up to four decimals without trailing zeros, cost shows two to three, and padded fills with
    // leading zeros up to the width.
    const QList<Case> cases = {
        {NumberFormat::money(), "1234567.891", "1.234.567,89"},
        {NumberFormat::money(), "-0.004", "0,00"},
        {NumberFormat::money(), "-1000.5", "-1.000,50"},
        {NumberFormat::money().blankWhenZero(), "0.001", ""},
        {NumberFormat::quantity(), "12", "12"},
        {NumberFormat::quantity(), "1234.50", "1.234,5"},
        {NumberFormat::quantity(), "0.12345", "0,1235"},
        {NumberFormat::cost(), "12.3", "12,30"},
        {NumberFormat::cost(), "12.3456", "12,346"},
        {NumberFormat::padded(5), "42", "00042"},
        {NumberFormat::padded(5).blankWhenZero(), "0", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.format.format(Decimal::fromText(QString::fromLatin1(c.value))),
                  QString::fromLatin1(c.expected))
            << c.value;
    // Ten over three comes back as 33333 units, and dividing by zero yields zero instead of
    // failing. 0.1 + 0.2 as a double is not exactly 0.3, yet fromVariant reads it as exactly 0.3.
    EXPECT_EQ(Decimal::fromText("10").dividedBy(Decimal::fromText("3")).units(), 33333);
    EXPECT_TRUE(Decimal::fromText("5").dividedBy(Decimal()).isZero());
    EXPECT_EQ(Decimal::fromVariant(QVariant(0.1 + 0.2)), Decimal::fromText("0.3"));
}

TEST(SectionBuilderTest, NestedGroupsSeeTheirFirstAndLastRowsAndSumPerLevel)
{
    const QList<Row> rows = accountRows();
    SectionBuilder::Group grand;
    // grand receives the body-wide totals: all seven rows and the summed debit.
    const TableSection body = accountBuilder().build(rows, &grand);

    ASSERT_EQ(body.children.size(), 2);
    const TableSection &a = body.children[0];
    EXPECT_TRUE(a.newPage);
    EXPECT_EQ(a.header.first().cells.first().text, u"INICIAL 100");
    EXPECT_EQ(a.footer.first().cells.first().text, u"FINAL 115.30");
    // Groups 1 and 6 print nothing; groups 2 and 3 each their own total.
    ASSERT_EQ(a.children.size(), 2);
    EXPECT_TRUE(a.children[0].keepTogether);
    EXPECT_EQ(a.children[0].details.size(), 2);
    // Group 2 of account A sums 10.10 + 0.20 = 10.30, printed by NumberFormat::money.
    EXPECT_EQ(a.children[0].footer.first().cells[1].text, u"10,30");
    EXPECT_EQ(a.children[1].footer.first().cells[1].text, u"5,00");
    // An account with balances only keeps its header and footer, and no items.
    const TableSection &b = body.children[1];
    EXPECT_EQ(b.header.first().cells.first().text, u"INICIAL 7");
    EXPECT_TRUE(b.children.isEmpty());
    EXPECT_EQ(grand.sum(0), Decimal::fromText("15.30"));
    EXPECT_EQ(grand.rowCount, 7);
}

TEST(SectionBuilderTest, AlternateDetailLinesAreShadedAcrossGroups)
{
    SectionBuilder builder({}, [](const Row &r) { return line({r.value("CONTA").toString()}); });
    builder.addLevel({[](const Row &r) { return r.value("CONTA").toString(); }, {}, {}});
    builder.setShadeAlternate(true);
    const TableSection body = builder.build(accountRows());
    QList<bool> shading;
    for (const TableSection &group : body.children)
        for (const TableLine &detail : group.details)
            shading << detail.shaded;
    // Shading alternates over the whole body rather than restarting in each group. A's five rows
    // end on false, so B's first row is shaded.
    EXPECT_EQ(shading, (QList<bool>{false, true, false, true, false, true, false}));
}

TEST(TableLayouterTest, GroupsStartPagesAndKeptGroupsMoveWhole)
{
    TableReport report;
    report.header.clientName = QStringLiteral("PREFEITURA");
    report.header.title = QStringLiteral("CONCILIAÇÃO BANCÁRIA");
    report.header.label = QStringLiteral("ANEXO I");
    report.columns = {TableColumn{1, Qt::AlignLeft}, TableColumn{1, Qt::AlignRight}};
    QList<Row> rows = accountRows();
    // A long group 4 of account A that does not fit under its groups 2 and 3, but on a page.
    for (int i = 0; i < 64; ++i)
        rows.insert(4, row("A", 4, "1", "0"));
    report.body = accountBuilder().build(rows);
    const PagedReport paged = layOut(report);

    // Pages: A's groups 2 and 3; A's group 4 (moved whole); B on a page of its own.
    ASSERT_EQ(paged.pageCount(), 3);
    // Only texts left of x = 100 count, which picks the first column, so each detail line counts
    // once.
    const auto detailsOn = [&](int page) {
        QStringList accounts;
        for (const PlacedText &text : paged.pages[page].texts)
            if (text.band == Band::Detail && text.rect.left() < 100)
                accounts << text.text;
        return accounts;
    };
    // Page 0 holds groups 2 and 3 (two rows plus one). Group 4 does not fit below them and is kept
    // together, so it moves whole to page 1.
    EXPECT_EQ(detailsOn(0).size(), 3);
    EXPECT_EQ(detailsOn(1).size(), 64);
    EXPECT_TRUE(detailsOn(2).isEmpty());
    // B starts a new page and has no printed groups, so page 2 has B's header but no details.
    EXPECT_TRUE(paged.pages[2].textsOf(Band::GroupHeader).contains(u"INICIAL 7"));
    EXPECT_TRUE(paged.pages[1].textsOf(Band::GroupFooter).contains(u"FINAL 115.30"));
    for (int p = 0; p < 3; ++p) {
        // Each page shows its own number and the total, and its page header repeats the report
        // label.
        EXPECT_EQ(paged.pages[p].textsOf(Band::PageNumber),
                  QStringList{QStringLiteral("Página %1 de 3").arg(p + 1)});
        EXPECT_TRUE(paged.pages[p].textsOf(Band::PageHeader).contains(u"ANEXO I"));
    }
}

TEST(TableLayouterTest, HeadingsSpanColumnsSummaryTableSignaturesSideBySide)
{
    TableReport report;
    report.orientation = Orientation::Landscape;
    // Bytes that are not an image still reserve one image entry on the page.
    report.header.logo = QByteArray("not an image, still given a place");
    report.columns = QList<TableColumn>(5, TableColumn{1, Qt::AlignRight});
    TableLine top;
    // An empty one-column cell comes first, then a heading spanning the other four columns.
    top.cells = {TableCell::spanning(QString(), 1),
                 TableCell::spanning(QStringLiteral("FONTE DE RECURSO - R$"), 4, true)};
    report.headings = {top, line({QStringLiteral("VALOR"), QStringLiteral("SUPERAVIT\nFINANCEIRO"),
                                  QStringLiteral("EXCESSO"), QString(), QString()})};
    SummaryTable table;
    table.title = QStringLiteral("Parcelamentos");
    table.columns = QList<TableColumn>(2);
    table.headings = {line({QStringLiteral("Data do acordo"), QStringLiteral("Nº Parcelas")})};
    report.tables = {table};
    report.signatures = {{QStringLiteral("JOÃO"), QStringLiteral("PREFEITO")},
                         {QStringLiteral("MARIA"), QStringLiteral("CONTADORA")}};
    const PagedReport paged = layOut(report);
    ASSERT_EQ(paged.pageCount(), 1);
    EXPECT_GT(paged.pageSize.width(), paged.pageSize.height());
    const ReportPage &page = paged.pages.first();
    ASSERT_EQ(page.images.size(), 1);

    QHash<QString, QRectF> at;
    for (const PlacedText &text : page.texts)
        at.insert(text.text, text.rect);
    // The spanning heading covers four of the five columns; the two-line heading breaks.
    const qreal width = paged.pageSize.width() - 2 * TableLayouter::Margin;
    EXPECT_GT(at.value("FONTE DE RECURSO - R$").width(), 0.75 * width);
    EXPECT_EQ(at.value("SUPERAVIT").left(), at.value("FINANCEIRO").left());
    // The newline splits the heading into two texts at the same left, one below the other.
    EXPECT_GT(at.value("FINANCEIRO").top(), at.value("SUPERAVIT").top());
    // With no body, the layout places the no-data line.
    EXPECT_TRUE(page.textsOf(Band::NoData).contains(u"Nenhum registro encontrado."));
    EXPECT_TRUE(page.textsOf(Band::Summary).contains(u"Nº Parcelas"));
    // Signatures side by side: same line, names over roles, below the summary table.
    EXPECT_EQ(at.value("JOÃO").top(), at.value("MARIA").top());
    EXPECT_LT(at.value("JOÃO").right(), at.value("MARIA").left());
    EXPECT_GT(at.value("PREFEITO").top(), at.value("JOÃO").top());
    EXPECT_GT(at.value("JOÃO").top(), at.value("Nº Parcelas").top());
}
