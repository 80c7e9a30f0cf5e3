/*
 * Runs the EmpenhoseRP layout directly, without the command line, on demo workspaces of 2014 and
 * of 2016. It does so for January, June and December. commitmentsOf builds a RunContext for entity
 * 1 and unit 201034 over the suite database and loads the court tables from the workspace's
 * TABDEF. It then wires a LayoutRunner to a log, a status list, a query runner and a monitor, and
 * generates the document into `out`. It returns the record counts from the status lines and the
 * written file. The test checks which record kinds appear each month, and which document-number
 * element each year writes.
 */
#include "data/FirebirdConnection.h"
#include "demo/DemoWorkspace.h"
#include "sagres/CourtTables.h"
#include "sagres/EntityScope.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/SuiteLookup.h"
#include "sagres/documents/EmpenhoseRP.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

// The commitments document of one month of a demo year, as the run builds it for the city
// hall delivered consolidated: the records of each layout, and the document.
struct Month
{
    // Record counts keyed by the status line's element name.
    QMap<QString, int> records;
    QByteArray xml;
};

Month commitmentsOf(const demo::DemoOptions &options, const QString &month, const QString &out)
{
    // Opened on the demo's suite database file with empty credentials.
    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)), {});
    connection.open();
    sagres::SuiteLookup lookup(connection.database());
    sagres::RunContext run;
    run.exerciseYear = QString::number(options.year);
    run.entity = QStringLiteral("1");
    run.unit = QStringLiteral("201034");
    // The period comes from the month text and the exercise year.
    run.period = *sagres::Period::fromText(month, run.yearNumber());
    run.entities = sagres::EntityScope::compute(lookup, run.entity, run.unit, true);
    run.CaminhoTXT = out + QLatin1Char('/');
    sagres::CourtTables tables;
    // An empty result is expected; a non-empty one fails the test, but the run goes on.
    EXPECT_TRUE(
        tables.loadRequired(QDir(options.dir).filePath(QStringLiteral("TABDEF"))).isEmpty());
    sagres::SqlQueryRunner queries(connection.database());
    sagres::ErrorLog log;
    sagres::StatusList status;
    sagres::RunMonitor quiet;
    sagres::LayoutRunner runner(run, log, status, queries, quiet);
    // Writes the document under CaminhoTXT and fills the status list the counts are read from.
    sagres::EmpenhoseRP(runner, tables).Gera_EmpenhoseRP();
    Month m;
    for (const sagres::StatusLine &line : status.lines())
        m.records.insert(line.element, line.records.toInt());
    QFile file(QDir(out).filePath(sagres::EmpenhoseRP::fileName()));
    // A missing file leaves xml empty, so the element checks below fail instead of stopping the
    // test.
    m.xml = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return m;
}

class DemoCommitments : public ::testing::TestWithParam<int>
{
};

} // namespace

// January, June and December of the demo carry every kind of record of the document:
// commitments, withholdings, carried-over payables (January and December) and withholdings on
// their payments, in both forms of the year.
TEST_P(DemoCommitments, JanuaryJuneAndDecemberHaveEveryKindOfRecord)
{
    test::TempDir dir;
    demo::DemoOptions options;
    options.dir = dir.filePath(QStringLiteral("demo"));
    // 2014 or 2016, one on each side of the year 2015 where the element changes.
    options.year = GetParam();
    demo::DemoWorkspace::create(options);
    for (const QString &month :
         {QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("12")}) {
        SCOPED_TRACE(month.toStdString());
        const QString out = dir.filePath(month);
        QDir().mkpath(out);
        const Month m = commitmentsOf(options, month, out);
        EXPECT_GT(m.records.value(QStringLiteral("Empenho")), 0);
        EXPECT_GT(m.records.value(QStringLiteral("Retencao")), 0);
        EXPECT_GT(m.records.value(QStringLiteral("RetencaoRP")), 0);
        // June has no RestosApagar records; January and December must have some.
        if (month == QLatin1String("06"))
            EXPECT_EQ(m.records.value(QStringLiteral("RestosApagar")), 0);
        else
            EXPECT_GT(m.records.value(QStringLiteral("RestosApagar")), 0);
        // From 2015 on the liquidation's document number is written; before it, the payment's. So
        // 2016 expects the first and 2014 the second.
        EXPECT_EQ(m.xml.contains("<emp:numeroDocuLiquidacao>"), options.year >= 2015);
        EXPECT_EQ(m.xml.contains("<emp:numeroDocuPagamento>"), options.year < 2015);
    }
}

INSTANTIATE_TEST_SUITE_P(Years, DemoCommitments, testing::Values(2014, 2016));
