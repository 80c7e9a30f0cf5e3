// Time to build and lay out a grouped table report of many rows with the report font, as the
// annexes do: 10,000 rows by default, in groups of 50 with a header, a footer with sums and
// shaded alternate lines. Not a test:
//   build/bench/bench_table_report_layout [rows] [runs]
#include "report/FontTextMeasure.h"
#include "report/NumberFormat.h"
#include "report/SectionBuilder.h"
#include "report/TableLayouter.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

using namespace zolt::report;

namespace {

// GRUPO is i / 50, so rows 0 to 49 form group 0; for i = 123 the row has GRUPO 2, day 12 (1 + 123
// % 28), VALOR "861.23" (123 * 7 % 100000 = 861, 123 % 100 = 23) and QTDE "123.25".
QList<SectionBuilder::Row> rowsOf(int count)
{
    QList<SectionBuilder::Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.append(
            {{QStringLiteral("GRUPO"), i / 50},
             {QStringLiteral("NOME"), QStringLiteral("MATERIAL DE CONSUMO NÚMERO %1").arg(i)},
             {QStringLiteral("DATA"), QStringLiteral("%1/03/2014").arg(1 + i % 28)},
             {QStringLiteral("VALOR"), QStringLiteral("%1.%2").arg(i * 7 % 100000).arg(i % 100)},
             {QStringLiteral("QTDE"), QStringLiteral("%1.25").arg(i % 300)}});
    }
    return rows;
}

// Each row becomes a line of date, name, quantity and money cells, and one grouping level on GRUPO
// adds a one-cell header and a footer of sums.
TableReport reportOf(const QList<SectionBuilder::Row> &rows)
{
    const auto cell = [](const QString &text) {
        TableCell c;
        c.text = text;
        return c;
    };
    // The sum columns are listed VALOR then QTDE, so in the footer g.sum(0) is the money total and
    // g.sum(1) the quantity total, each placed under the matching cell of the lines.
    SectionBuilder builder(
        {QStringLiteral("VALOR"), QStringLiteral("QTDE")}, [&](const SectionBuilder::Row &r) {
            TableLine line;
            line.cells = {cell(r.value(QStringLiteral("DATA")).toString()),
                          cell(r.value(QStringLiteral("NOME")).toString()),
                          cell(NumberFormat::quantity().format(
                              Decimal::fromVariant(r.value(QStringLiteral("QTDE"))))),
                          cell(NumberFormat::money().format(
                              Decimal::fromVariant(r.value(QStringLiteral("VALOR")))))};
            return line;
        });
    builder.setShadeAlternate(true);
    builder.addLevel(
        {[](const SectionBuilder::Row &r) { return r.value(QStringLiteral("GRUPO")).toString(); },
         [&](const SectionBuilder::Group &g) {
             return QList<TableLine>{TableLine{{cell("GRUPO " + g.key)}}};
         },
         [&](const SectionBuilder::Group &g) {
             return QList<TableLine>{TableLine{{cell("TOTAL"), cell(QString()),
                                                cell(NumberFormat::quantity().format(g.sum(1))),
                                                cell(NumberFormat::money().format(g.sum(0)))}}};
         }});
    TableReport report;
    report.header.clientName = QStringLiteral("PREFEITURA MUNICIPAL DE DEMONSTRAÇÃO");
    report.header.title = QStringLiteral("RELATÓRIO DE TESTE");
    // Four columns, one for each cell of the body and footer lines; the group header fills only
    // the first.
    report.columns = {TableColumn{1, Qt::AlignLeft}, TableColumn{4, Qt::AlignLeft},
                      TableColumn{1, Qt::AlignRight}, TableColumn{1, Qt::AlignRight}};
    report.body = builder.build(rows);
    report.signatures = {{QStringLiteral("JOÃO"), QStringLiteral("PREFEITO")}};
    return report;
}

} // namespace

int main(int argc, char **argv)
{
    // When the environment names no platform, the offscreen one is used so no display is needed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for a non-number and std::max raises it to 1, so both the row count and the run
    // count are at least 1.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // The rows are made once, outside the timing; each run rebuilds the report from them and lays
    // it out again.
    const QList<SectionBuilder::Row> rows = rowsOf(count);
    const FontTextMeasure measure;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const TableReport report = reportOf(rows);
        // The layout time is the total elapsed minus built, so the two printed figures add up to
        // the whole run.
        const qint64 built = timer.elapsed();
        const PagedReport paged = TableLayouter(measure).layout(report);
        std::printf("%d rows: built in %lld ms, laid out on %d pages in %lld ms\n", count,
                    (long long)built, paged.pageCount(), (long long)(timer.elapsed() - built));
    }
    return 0;
}
