/*
 * Builds a demo workspace with or without the codes left to relate, reads what
 * UnrelatedCodes::find still reports on its suite database, and checks that picking a court code
 * for every red row in the revenue, deduction and economic-category windows empties that list.
 * DemoCodes owns the temporary directory, the workspace options and the open connection that every
 * window shares. pickForRedRows walks one window's rows and applies the first entry a
 * CourtListPicker offers for each row that is not yet related.
 */
#include "data/FirebirdConnection.h"
#include "demo/DemoWorkspace.h"
#include "relationships/CourtListPicker.h"
#include "relationships/EconomicCategoryRelationship.h"
#include "relationships/RevenueRelationship.h"
#include "relationships/UnrelatedCodes.h"
#include "shell/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zolt;
using namespace zolt::relationships;

namespace {

// A demo workspace with or without the codes left to relate, and its suite database open.
class DemoCodes
{
public:
    explicit DemoCodes(bool unrelated)
    {
        // The workspace sits in its own temporary directory, so each DemoCodes builds and reads a
        // separate copy.
        m_options.dir = m_dir.filePath(QStringLiteral("demo"));
        m_options.unrelatedCodes = unrelated;
        demo::DemoWorkspace::create(m_options);
        m_connection = std::make_unique<data::FirebirdConnection>(
            data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(m_options)),
            data::Credentials());
        m_connection->open();
    }
    QSqlDatabase db() const { return m_connection->database(); }
    QString tables() const { return QDir(m_options.dir).filePath(QStringLiteral("TABDEF")); }

    QStringList unrelated() const
    {
        const UnrelatedCodes::Result result = UnrelatedCodes::find(db(), tables());
        EXPECT_TRUE(result.listProblems.isEmpty());
        QStringList items;
        // Each item becomes "kind code courtCode"; an empty court code leaves a trailing space, as
        // in "RECEITA 1112.08.00 ".
        for (const UnrelatedCodes::Item &item : result.items)
            items << item.kind + QLatin1Char(' ') + item.code + QLatin1Char(' ') + item.courtCode;
        return items;
    }

private:
    test::TempDir m_dir;
    demo::DemoOptions m_options;
    // Declared last, so it is destroyed first, before the temporary directory holding the database
    // it opened.
    std::unique_ptr<data::FirebirdConnection> m_connection;
};

// Picks, for every row still red, the entry the picker offers first for the row (after the
// description search when one is given).
template <typename Window>
void pickForRedRows(Window &window, shell::Prompter &prompter, const QString &description = {})
{
    // The row count is read again on each pass, and rows already Related are skipped without
    // opening a picker.
    for (int row = 0; row < window.dataSet().rowCount(); ++row) {
        if (window.codeState(row) == CodeState::Related)
            continue;
        CourtListPicker picker(prompter);
        picker.open(window.courtList(), window.pickerRequest(row));
        if (!description.isEmpty()) {
            picker.setDescription(description);
            picker.search();
        }
        // ASSERT_TRUE returns from this helper only, so a row with no offer fails the test and
        // stops the picking while the caller still runs its next lines.
        ASSERT_TRUE(picker.current()) << row;
        window.applyPick(row, *picker.current());
    }
}

} // namespace

TEST(DemoUnrelatedCodes, DefaultDemoIsFullyRelated)
{
    const DemoCodes demo(false);
    EXPECT_EQ(demo.unrelated(), QStringList());
}

TEST(DemoUnrelatedCodes, RelatingEveryRowInTheWindowsLeavesNothingUnrelated)
{
    const DemoCodes demo(true);
    EXPECT_EQ(demo.unrelated(),
              (QStringList{"RECEITA 1112.08.00 ", "RECEITA 1113.05.00 11139999",
                           "RECEITA 1121.25.00 ", "DEDUÇÃO 9721.01.05 ", "CATEGORIA 30/00 ",
                           "CATEGORIA 30/01 ", "CATEGORIA 36/00 "}));
    shell::ScriptedPrompter prompter;
    prompter.setDefaultAnswer(1); // go on past the warning on the shared pair

    RevenueRelationship revenues(demo.db(), prompter, demo.tables(),
                                 RevenueRelationship::Mode::Revenues);
    revenues.open();
    EXPECT_TRUE(revenues.hasProposals()); // the empty and the dotted codes
    pickForRedRows(revenues, prompter);
    // Each window saves before the next one opens on the same database.
    EXPECT_TRUE(revenues.save());

    RevenueRelationship deductions(demo.db(), prompter, demo.tables(),
                                   RevenueRelationship::Mode::Deductions);
    deductions.open();
    pickForRedRows(deductions, prompter, QStringLiteral("ITR"));
    EXPECT_TRUE(deductions.save());

    EconomicCategoryRelationship categories(demo.db(), prompter, demo.tables());
    categories.open();
    // Two category rows disagree with their pair before any pick is made.
    EXPECT_EQ(categories.rowsDisagreeingWithTheirPair().size(), 2);
    pickForRedRows(categories, prompter);
    EXPECT_TRUE(categories.save());

    // The seven codes listed at the start (three revenues, one deduction, three categories) must
    // all be gone once the three windows have saved.
    EXPECT_EQ(demo.unrelated(), QStringList());
}
