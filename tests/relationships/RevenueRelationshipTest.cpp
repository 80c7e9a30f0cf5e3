/*
 * Drives the revenue relationship window in its two modes, the court list picker and the
 * UnrelatedCodes listing, using db(), tables(), m_prompter, stored() and the list helpers
 * inherited from CodeRelationshipTest. Tests open the window and inspect the proposed COD_TCE
 * values through onScreen. They then act through save, filter, classifyAutomatically, markAll or
 * applyPick. Afterwards they compare RECDIS with kAsStored, which tells proposals that are only
 * held on screen apart from values actually written. Some tests remove or damage XML lists under
 * tables() to check how the window, the picker and the listing behave without them.
 */
#include "CodeRelationshipFixture.h"

#include "data/DataSetModel.h"
#include "relationships/CourtListPicker.h"
#include "relationships/RevenueRelationship.h"
#include "relationships/UnrelatedCodes.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>

using namespace zolt;
using namespace zolt::relationships;
using Mode = RevenueRelationship::Mode;

namespace {

// Reads every revenue code in FICHA order; stored() turns the result into the FICHA=COD_TCE string
// that is compared with kAsStored.
const QString kRevenueCodes = QStringLiteral("SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA");
// Table contents before any save. Fichas 2, 5 and 6 are null and ficha 1 keeps its dots, so a test
// can see whether proposals reached the table.
const QString kAsStored =
    QStringLiteral("1=1112.02.00,2=null,3=11139999,4=11212500,5=null,6=null,7=17210102,8=17220101");

class RevenueRelationshipTest : public test::CodeRelationshipTest
{
protected:
    // FICHA=COD_TCE of the rows on screen, in grid order.
    static QString onScreen(data::DataSet &rows)
    {
        // Null codes print as "null" and other codes are trimmed, matching the stored() format so
        // the two strings compare directly.
        QStringList values;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QVariant code = rows.value(row, QStringLiteral("COD_TCE"));
            values << rows.value(row, QStringLiteral("FICHA")).toString() + QLatin1Char('=') +
                          (code.isNull() ? QStringLiteral("null") : code.toString().trimmed());
        }
        return values.join(QLatin1Char(','));
    }
    static int rowOf(data::DataSet &rows, int ficha)
    {
        // Locates by FICHA and, like any locate, moves the cursor to that row.
        return rows.locate({{QStringLiteral("FICHA"), ficha}});
    }
};

} // namespace

TEST_F(RevenueRelationshipTest, OpeningProposesCodesOnScreenAndOnlySavingWritesThem)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
    window.open();
    data::DataSetModel model(&window.dataSet());
    model.setColumns(window.columns());
    // In Fatal mode the tester stops the run at the first inconsistency it finds in DataSetModel
    // while the test is working.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Revenues on 9510 and extra-budget ones are not on this tab; the grid is in CODRE order.
    EXPECT_EQ(onScreen(window.dataSet()),
              QStringLiteral("1=11120200,2=11120800,3=11139999,4=11212500,7=17210102,8=17220101"));
    // Opening proposes codes in the grid only: ficha 1 shows digits without dots and ficha 2 gets
    // 11120800, yet the table still equals kAsStored.
    EXPECT_TRUE(window.hasProposals());
    EXPECT_EQ(stored(kRevenueCodes), kAsStored);
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("PLANO TCE [F2]"));
    // The first column carries a check state, and it is checked for row 0.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);

    EXPECT_TRUE(window.save());
    // Saving writes the six shown rows. Fichas 5 and 6 are not on this tab, so they keep null.
    EXPECT_EQ(stored(kRevenueCodes),
              QStringLiteral("1=11120200,2=11120800,3=11139999,4=11212500,5=null,6=null,"
                             "7=17210102,8=17220101"));
    // A successful save shows exactly one message, savedText.
    EXPECT_EQ(m_prompter.texts(), QStringList{RevenueRelationship::savedText()});
    // Once the proposals are written, hasProposals turns false.
    EXPECT_FALSE(window.hasProposals());
}

TEST_F(RevenueRelationshipTest, CodesAreComparedByTheirDigitsAndEmptyOnesAreRed)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
    window.open();
    data::DataSet &rows = window.dataSet();
    // cancelUpdates drops the opening proposals, so codeState judges the codes as stored.
    rows.cancelUpdates();
    EXPECT_EQ(window.codeState(rowOf(rows, 1)), CodeState::Related); // "1112.02.00"
    EXPECT_EQ(window.codeState(rowOf(rows, 2)), CodeState::Empty);
    // 11139999 is not empty but has no match in the list, so its state is NotFound.
    EXPECT_EQ(window.codeState(rowOf(rows, 3)), CodeState::NotFound);
    // The title is the matching list code and its description, indented by 17 spaces.
    EXPECT_EQ(window.titleText(rowOf(rows, 1)),
              QString(17, QLatin1Char(' ')) + QStringLiteral("11120200  IPTU"));
    // A code that is not found gives an empty title rather than nullopt; nullopt appears when the
    // list itself is absent, as a later test shows.
    EXPECT_EQ(window.titleText(rowOf(rows, 3)), QString());
}

TEST_F(RevenueRelationshipTest, FiltrarKeepsOneEntityAndProposesByTheOpeningRule)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
    window.open();
    // Item 0 is the consolidated view; entity 2 is not offered.
    EXPECT_EQ(window.entityItems(), (QStringList{"00 - CONSOLIDADO", "01 - PREFEITURA MUNICIPAL",
                                                 "03 - FUNDO DE SAÚDE"}));
    // Filtering on entity 03 leaves fichas 2 and 7 and proposes codes for them again without
    // writing anything.
    ASSERT_TRUE(window.filter(window.entityItems().at(2)));
    // The empty code gets the revenue's digits, not CODRE with its dots.
    EXPECT_EQ(onScreen(window.dataSet()), QStringLiteral("2=11120800,7=17210102"));
    EXPECT_EQ(stored(kRevenueCodes), kAsStored);

    // Item 0 brings back all six rows.
    ASSERT_TRUE(window.filter(window.entityItems().at(0)));
    EXPECT_EQ(window.dataSet().rowCount(), 6);
    // Blank text fails and asks the user to choose an entity.
    EXPECT_FALSE(window.filter(QStringLiteral("   ")));
    EXPECT_EQ(m_prompter.texts(), QStringList{RevenueRelationship::chooseEntityText()});
}

TEST_F(RevenueRelationshipTest, AutomaticClassificationFillsOnlyEmptyCodesFromTheList)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
    window.open();
    data::DataSet &rows = window.dataSet();
    rows.cancelUpdates();
    // Two spaces count as empty: classification fills ficha 4 again with 11212500 and fills the
    // null ficha 2.
    rows.setValue(rowOf(rows, 4), QStringLiteral("COD_TCE"), QStringLiteral("  "));
    window.classifyAutomatically();
    // ITBI takes the lowest list code that begins with 11120800; ISSQN keeps its unknown code.
    EXPECT_EQ(onScreen(rows),
              QStringLiteral("1=1112.02.00,2=11120800,3=11139999,4=11212500,7=17210102,"
                             "8=17220101"));
    // Classification leaves the cursor on the first row.
    EXPECT_EQ(rows.currentRow(), 0);
    // Classification only changes the grid; nothing is written to the table.
    EXPECT_EQ(stored(kRevenueCodes), kAsStored);
}

TEST_F(RevenueRelationshipTest, ARefusedRowLeavesTheDatabaseAsItWasAndIsNamed)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
    window.open();
    data::DataSet &rows = window.dataSet();
    // The database refuses this value when it is saved, as the message checked below shows.
    rows.setValue(rowOf(rows, 4), QStringLiteral("COD_TCE"), QStringLiteral("66666666"));
    // markAll(false) changes the flag of every shown row, so the save also has rows to write
    // besides the refused one.
    window.markAll(false);
    EXPECT_FALSE(window.save());
    // A single refused row undoes the whole save: the codes match kAsStored and ficha 1 still has
    // EXP_TCE S.
    EXPECT_EQ(stored(kRevenueCodes), kAsStored);
    EXPECT_EQ(stored(QStringLiteral("SELECT FICHA, EXP_TCE FROM RECDIS WHERE FICHA = 1")),
              QStringLiteral("1=S"));
    ASSERT_EQ(m_prompter.shown().size(), 1);
    const QString text = m_prompter.shown()[0].text;
    EXPECT_TRUE(text.startsWith(RevenueRelationship::problemsPrefix()));
    // Each refused row is named by its ficha and its CODRE with dots.
    EXPECT_TRUE(text.contains(QStringLiteral("Ficha 4 (1121.25.00): "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("codigo recusado"))) << text.toStdString();
    EXPECT_EQ(m_prompter.shown()[0].icon, shell::MessageIcon::Error);
    // The user's values stay for another attempt.
    EXPECT_EQ(rows.value(rowOf(rows, 4), QStringLiteral("COD_TCE")).toString(),
              QStringLiteral("66666666"));
    EXPECT_TRUE(rows.hasPendingChanges());
}

TEST_F(RevenueRelationshipTest, MarkingFromThePopUpSavesTheFlagOfTheShownRowsAtOnce)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
    window.open();
    window.dataSet().cancelUpdates();
    // Writes the flag of the six shown rows at once. Fichas 5 and 6 are not shown and stay S, and
    // the codes are untouched because the proposals were cancelled.
    EXPECT_TRUE(window.markAllAndSave(false));
    EXPECT_EQ(stored(QStringLiteral("SELECT FICHA, EXP_TCE FROM RECDIS ORDER BY FICHA")),
              QStringLiteral("1=N,2=N,3=N,4=N,5=S,6=S,7=N,8=N"));
    EXPECT_EQ(stored(kRevenueCodes), kAsStored);
}

TEST_F(RevenueRelationshipTest, WithoutTheListNothingIsRedButEmptyCodesAndNothingIsClassified)
{
    // Runs twice, once for each way of losing the 2015 revenue list; SCOPED_TRACE tells the
    // failures of the two passes apart.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged list" : "missing list");
        // Cleared on each pass, so the count below only sees the messages of this pass's window.
        m_prompter.clear();
        if (damaged)
            damageList(QStringLiteral("TCEPI_RECEITAORC_2015.XML"));
        else
            removeList(QStringLiteral("TCEPI_RECEITAORC_2015.XML"));
        RevenueRelationship window(db(), m_prompter, tables(), Mode::Revenues);
        window.open();
        data::DataSet &rows = window.dataSet();
        // A damaged file is reported when the window opens; a missing one only by the picker.
        EXPECT_EQ(m_prompter.shown().size(), damaged ? 1 : 0);
        rows.cancelUpdates();
        // Without the list a code cannot be found missing, so ficha 3's 11139999 counts as
        // Related.
        EXPECT_EQ(window.codeState(rowOf(rows, 3)), CodeState::Related);
        EXPECT_EQ(window.codeState(rowOf(rows, 2)), CodeState::Empty);
        // titleText gives nullopt when there is no list.
        EXPECT_FALSE(window.titleText(rowOf(rows, 1)).has_value());
        // Classification has nothing to draw from, so no change is left pending.
        window.classifyAutomatically();
        EXPECT_FALSE(rows.hasPendingChanges());

        m_prompter.clear();
        CourtListPicker picker(m_prompter);
        // The picker for ficha 2 opens with no rows and shows a single warning titled ATENÇÃO.
        picker.open(window.courtList(), window.pickerRequest(rowOf(rows, 2)));
        EXPECT_EQ(picker.dataSet().rowCount(), 0);
        ASSERT_EQ(m_prompter.shown().size(), 1);
        EXPECT_EQ(m_prompter.shown()[0].title, QStringLiteral("ATENÇÃO"));
        // The exact text is checked only for the missing file.
        if (!damaged) {
            EXPECT_EQ(m_prompter.shown()[0].text, CourtCodeList::missingText());
        }
        // Neither pass writes to the table.
        EXPECT_EQ(stored(kRevenueCodes), kAsStored);
    }
}

TEST_F(RevenueRelationshipTest, DeductionTabShowsDeductionsOn9510AndPicksAmongCodesOf9)
{
    RevenueRelationship window(db(), m_prompter, tables(), Mode::Deductions);
    window.open();
    data::DataSet &rows = window.dataSet();
    EXPECT_FALSE(rows.hasPendingChanges()); // nothing is proposed for deductions
    // Only the deduction on 9510 is shown, which is why it is row 0.
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(0, QStringLiteral("CODRE")).toString(), QStringLiteral("9721.01.02"));
    EXPECT_EQ(window.codeState(0), CodeState::Empty);

    // The request supplies the picker's heading and a status line naming reference 9510.01.00.
    const CourtListPicker::Request request = window.pickerRequest(0);
    EXPECT_EQ(request.heading, QStringLiteral("Códigos das Receitas de Dedução"));
    EXPECT_EQ(request.status, QStringLiteral("9510.01.00 - FPM"));
    CourtListPicker picker(m_prompter);
    picker.open(window.courtList(), request);
    picker.setCode(QStringLiteral("1")); // the code box is locked on "9"
    // Two list codes remain under the locked prefix; the second one is picked.
    ASSERT_EQ(picker.dataSet().rowCount(), 2);
    picker.dataSet().setCurrentRow(1);
    // applyPick puts the picked entry into row 0, and the save stores it as 97220101 for reference
    // 9510.01.00.
    window.applyPick(0, *picker.current());
    EXPECT_TRUE(window.save());
    // The other deduction references stay null.
    EXPECT_EQ(stored(QStringLiteral("SELECT CODRE_REF, COD_TCE FROM RECORC_DEDUCOES ORDER BY "
                                    "FICHA, CODRE_REF")),
              QStringLiteral("9510.01.00=97220101,9520.01.00=null,9510.02.00=null"));
}

TEST_F(RevenueRelationshipTest, UnrelatedListingNamesWhatTheWindowsShowInRed)
{
    // Each item reads kind, key, entity and reason. Categories have an empty entity, which is why
    // their lines show two spaces.
    UnrelatedCodes::Result result = UnrelatedCodes::find(db(), tables());
    QStringList found;
    for (const UnrelatedCodes::Item &item : result.items)
        found << item.kind + QLatin1Char(' ') + item.key + QLatin1Char(' ') + item.entity +
                     QLatin1Char(' ') + item.reason;
    EXPECT_EQ(found, (QStringList{
                         "RECEITA 2 3 sem código do TCE",
                         "RECEITA 3 1 código não encontrado na tabela do TCE",
                         "DEDUÇÃO 7/9510.01.00 3 sem código do TCE",
                         "CATEGORIA 3.1.90.11.01  sem código do TCE",
                         "CATEGORIA 3.3.90.30.01  sem código do TCE",
                     }));
    // With every list in place there are no list problems, and the listing writes nothing.
    EXPECT_TRUE(result.listProblems.isEmpty());
    EXPECT_EQ(stored(kRevenueCodes), kAsStored);

    // A missing expense list becomes one list problem that names the file.
    removeList(QStringLiteral("TCEPI_SUBELEMDESP_2014.XML"));
    result = UnrelatedCodes::find(db(), tables());
    ASSERT_EQ(result.listProblems.size(), 1);
    EXPECT_TRUE(result.listProblems[0].contains(QStringLiteral("TCEPI_SUBELEMDESP_2014.XML")));

    // An empty file: the reader's own sentence, joined without a doubled stop.
    QFile empty(QDir(tables()).filePath(QStringLiteral("TCEPI_SUBELEMDESP_2014.XML")));
    // Opening for writing and closing at once leaves the file with zero bytes.
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    result = UnrelatedCodes::find(db(), tables());
    ASSERT_EQ(result.listProblems.size(), 1);
    EXPECT_TRUE(result.listProblems[0].contains(QStringLiteral("vazio")))
        << result.listProblems[0].toStdString();
    // ".:" would mean a sentence ending in a stop followed by a colon.
    EXPECT_FALSE(result.listProblems[0].contains(QStringLiteral(".:")))
        << result.listProblems[0].toStdString();
}
