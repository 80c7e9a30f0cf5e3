/*
 * Runs the opening analyses and both corrections end to end on a freshly created 2016 demo
 * workspace, opened through an embedded Firebird connection on its suite database. The analyses
 * must find nothing until DemoOpeningFaults::apply plants the faults. The commitment numbers and
 * units that apply returns are then matched against what each analysis and correction reports.
 */
#include "demo/DemoOpeningFaults.h"
#include "corrections/BankAccountTypeCorrection.h"
#include "corrections/CarriedOverUnitCorrection.h"
#include "data/FirebirdConnection.h"
#include "demo/DemoWorkspace.h"
#include "support/QStringPrinter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::corrections;

// On a demo workspace with the opening-entry faults, the analyses find each fault and the two
// corrections leave only the commitment that still has a balance.
TEST(DemoOpeningFaultsTest, AnalysesFindEachFaultAndCorrectionsMendThem)
{
    test::TempDir dir;
    demo::DemoOptions options;
    options.dir = dir.filePath(QStringLiteral("demo"));
    options.year = 2016;
    demo::DemoWorkspace::create(options);
    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)),
        data::Credentials());
    connection.open();
    const QSqlDatabase db = connection.database();

    // The clean demo has no differences, so everything found later comes from apply.
    ASSERT_TRUE(OpeningBankTypeAnalysis::analyse(db).isEmpty());
    ASSERT_TRUE(OpeningUnitAnalysis::analyse(db).isEmpty());

    const demo::DemoOpeningFaults faults = demo::DemoOpeningFaults::apply(db, options.year);
    ASSERT_FALSE(faults.unitCommitment.isEmpty());

    const QList<OpeningBankTypeAnalysis::Difference> banks = OpeningBankTypeAnalysis::analyse(db);
    ASSERT_EQ(banks.size(), 2);
    int bankRows = 0;
    for (const auto &d : banks) {
        bankRows += d.rows;
        // Of the two bank differences, only the one whose account begins with 00000062450 has a
        // null type in the journal.
        EXPECT_EQ(d.contaTipo.isNull(), d.conta.startsWith(QStringLiteral("00000062450")))
            << d.conta.toStdString();
    }
    const OpeningUnitAnalysis::Result units = OpeningUnitAnalysis::analyse(db);
    ASSERT_EQ(units.differences.size(), 1);
    EXPECT_EQ(units.differences.first().empenho, faults.unitCommitment);
    EXPECT_EQ(units.differences.first().codlo, faults.unitWas);
    EXPECT_EQ(units.differences.first().journalCodlo, faults.unitNow);
    ASSERT_EQ(units.notFound.size(), 2);
    EXPECT_EQ(units.notFound[0].empenho, faults.zeroCommitment);
    EXPECT_TRUE(units.notFound[0].deletable);
    EXPECT_EQ(units.notFound[1].empenho, faults.openCommitment);
    EXPECT_FALSE(units.notFound[1].deletable);

    const CorrectionReport bankReport = BankAccountTypeCorrection::apply(db, banks);
    // The bank correction rewrites exactly the journal rows the analysis counted over both
    // differences.
    EXPECT_EQ(bankReport.updated(BankAccountTypeCorrection::kindText()), bankRows);
    EXPECT_TRUE(OpeningBankTypeAnalysis::analyse(db).isEmpty());

    // Both lists are accepted, so units are rewritten and the zero-balance commitment's entries
    // are deleted, two of each deletion kind. Only the open commitment is left as not found.
    const CorrectionReport unitReport = CarriedOverUnitCorrection::apply(db, units, true, true);
    EXPECT_GT(unitReport.updated(CarriedOverUnitCorrection::unitKind()), 0);
    EXPECT_EQ(unitReport.deleted(CarriedOverUnitCorrection::deleted63Kind()), 2);
    EXPECT_EQ(unitReport.deleted(CarriedOverUnitCorrection::deleted53Kind()), 2);
    const OpeningUnitAnalysis::Result after = OpeningUnitAnalysis::analyse(db);
    EXPECT_TRUE(after.differences.isEmpty());
    ASSERT_EQ(after.notFound.size(), 1);
    EXPECT_EQ(after.notFound.first().empenho, faults.openCommitment);
}
