/*
 * Tests the economic category relationship window on the fixture rows. The tests cover which
 * categories it lists, how typed and picked court codes are judged against the sub-element list,
 * and how save() writes COD_TCE back per category key, all or nothing. Each test opens the window
 * on db() with the fixture's tables folder, edits rows found by rowOf, and then compares the grid,
 * the prompter's messages and the stored values.
 */
#include "CodeRelationshipFixture.h"

#include "data/DataSetModel.h"
#include "relationships/CourtListPicker.h"
#include "relationships/EconomicCategoryRelationship.h"

#include <QAbstractItemModelTester>

using namespace zolt;
using namespace zolt::relationships;

namespace {

// All categories by key, used to compare the whole table after a save.
const QString kCategoryCodes = QStringLiteral("SELECT CATEC, COD_TCE FROM TABCATEC ORDER BY CATEC");
// The table as SetUp leaves it; a save that fails must leave exactly this.
const QString kAsStored = QStringLiteral("3.1.90.11.01=null,3.3.90.14.00=null,3.3.90.30.01=null,"
                                         "3.3.90.39.00=3.3.90.39.001,3.3.91.39.00=3.3.91.39.002");

class EconomicCategoryRelationshipTest : public test::CodeRelationshipTest
{
protected:
    // Row index of the category key in the window's data set.
    static int rowOf(data::DataSet &rows, const char *catec)
    {
        return rows.locate({{QStringLiteral("CATEC"), QString::fromLatin1(catec)}});
    }
};

} // namespace

TEST_F(EconomicCategoryRelationshipTest, ListsCategoriesOfCommitmentsAndOfThePreviousPlan)
{
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    data::DataSetModel model(&window.dataSet());
    model.setColumns(window.columns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    data::DataSet &rows = window.dataSet();
    QStringList catecs;
    for (int row = 0; row < rows.rowCount(); ++row)
        catecs << rows.value(row, QStringLiteral("CATEC")).toString();
    // 3.3.90.30.01 is only the previous plan's category of an extra-budget commitment; the
    // category of that commitment itself (3.3.90.14.00) is not listed.
    EXPECT_EQ(catecs,
              (QStringList{"3.1.90.11.01", "3.3.90.30.01", "3.3.90.39.00", "3.3.91.39.00"}));
    // Row 2 is 3.3.90.39.00, and its code 3.3.90.39.001 is element 39, sub 001 in the list, whose
    // description column 5 shows.
    EXPECT_EQ(model.data(model.index(2, 5)).toString(), QStringLiteral("SERVIÇOS - GERAL"));
    // A NULL code is Empty; a code found in the list is Related.
    EXPECT_EQ(window.codeState(0), CodeState::Empty);
    EXPECT_EQ(window.codeState(2), CodeState::Related);
    // Only column 4, the court code, accepts edits.
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.flags(model.index(0, 4)).testFlag(Qt::ItemIsEditable));
}

TEST_F(EconomicCategoryRelationshipTest, BreakdownOneOpensThePickerOnSubElementOne)
{
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    const int row = rowOf(window.dataSet(), "3.1.90.11.01");
    const CourtListPicker::Request request = window.pickerRequest(row);
    // Status format: key, element in parentheses after two spaces, then the category name.
    EXPECT_EQ(request.status, QStringLiteral("3.1.90.11.01 - ELEMENTO (11)  VENCIMENTOS"));
    CourtListPicker picker(m_prompter);
    picker.open(window.courtList(), request);
    // Element 11 has three entries, and breakdown 01 makes sub 001 current.
    ASSERT_EQ(picker.dataSet().rowCount(), 3); // the element's entries only
    ASSERT_TRUE(picker.current());
    EXPECT_EQ(picker.current()->code, QStringLiteral("001"));
    window.applyPick(row, *picker.current());
    EXPECT_EQ(window.dataSet().value(row, QStringLiteral("COD_TCE")).toString(),
              QStringLiteral("3.1.90.11.001"));
    EXPECT_EQ(window.dataSet().value(row, QStringLiteral("NDESDO_TCE")).toString(),
              QStringLiteral("VENCIMENTOS - GERAL"));
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(EconomicCategoryRelationshipTest, TypedCodeMissingFromTheListIsReportedAndKept)
{
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    data::DataSetModel model(&window.dataSet());
    model.setColumns(window.columns());
    const int row = rowOf(window.dataSet(), "3.3.90.30.01");
    // Editing column 4 goes through the same judgement as setCode: an unknown code is reported
    // once but kept.
    ASSERT_TRUE(model.setData(model.index(row, 4), QStringLiteral("3.3.90.30.999")));
    EXPECT_EQ(m_prompter.texts(), QStringList{EconomicCategoryRelationship::notFoundText()});
    EXPECT_EQ(window.dataSet().value(row, QStringLiteral("COD_TCE")).toString(),
              QStringLiteral("3.3.90.30.999"));
    EXPECT_EQ(window.codeState(row), CodeState::NotFound);
    m_prompter.clear();
    window.setCode(row, QStringLiteral("3.3.90.30.001"));
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_EQ(model.data(model.index(row, 5)).toString(), QStringLiteral("COMBUSTÍVEIS"));
    // The empty mask counts as clearing the code, silently.
    window.setCode(row, EconomicCategoryRelationship::emptyMask());
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_EQ(window.codeState(row), CodeState::Empty);
}

// Two listed categories of one element and breakdown with different codes each keep their own
// (the last one in the grid used to win over both); a pair that agrees still reaches every
// category of the pair.
TEST_F(EconomicCategoryRelationshipTest, SharedPairWithDifferentCodesSavesEachCategoryByItsKey)
{
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    data::DataSet &rows = window.dataSet();
    // Both categories of the 39/00 pair are reported, in row order, because their codes differ.
    EXPECT_EQ(window.rowsDisagreeingWithTheirPair(),
              (QList<int>{rowOf(rows, "3.3.90.39.00"), rowOf(rows, "3.3.91.39.00")}));
    // After this change each category is saved under its own key with its own code.
    window.setCode(rowOf(rows, "3.3.91.39.00"), QStringLiteral("3.3.91.39.001"));
    EXPECT_TRUE(window.save());
    EXPECT_EQ(m_prompter.texts(), QStringList{EconomicCategoryRelationship::savedText()});
    EXPECT_EQ(stored(QStringLiteral("SELECT CATEC, COD_TCE FROM TABCATEC WHERE ELEMENTO = '39' "
                                    "ORDER BY CATEC")),
              QStringLiteral("3.3.90.39.00=3.3.90.39.001,3.3.91.39.00=3.3.91.39.001"));

    // Agreeing again, the code is written over the pair.
    window.setCode(rowOf(rows, "3.3.90.39.00"), QStringLiteral("3.3.90.39.002"));
    window.setCode(rowOf(rows, "3.3.91.39.00"), QStringLiteral("3.3.90.39.002"));
    EXPECT_TRUE(window.rowsDisagreeingWithTheirPair().isEmpty());
    // When both agree, the pair no longer disagrees and the one code is stored for both.
    EXPECT_TRUE(window.save());
    EXPECT_EQ(stored(QStringLiteral("SELECT CATEC, COD_TCE FROM TABCATEC WHERE ELEMENTO = '39' "
                                    "ORDER BY CATEC")),
              QStringLiteral("3.3.90.39.00=3.3.90.39.002,3.3.91.39.00=3.3.90.39.002"));
}

TEST_F(EconomicCategoryRelationshipTest, ClearingACodeAndSavingStoresNull)
{
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    data::DataSet &rows = window.dataSet();
    // Clearing stores NULL; categories left unedited keep their stored codes.
    window.clearCode(rowOf(rows, "3.3.91.39.00"));
    window.setCode(rowOf(rows, "3.1.90.11.01"), QStringLiteral("3.1.90.11.002"));
    EXPECT_TRUE(window.save());
    EXPECT_EQ(stored(kCategoryCodes),
              QStringLiteral("3.1.90.11.01=3.1.90.11.002,3.3.90.14.00=null,3.3.90.30.01=null,"
                             "3.3.90.39.00=3.3.90.39.001,3.3.91.39.00=null"));
}

TEST_F(EconomicCategoryRelationshipTest, ARefusedRowRollsBackTheWholeSaveAndIsNamed)
{
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    data::DataSet &rows = window.dataSet();
    window.setCode(rowOf(rows, "3.1.90.11.01"), QStringLiteral("3.1.90.11.001"));
    // 3.3.90.30.666 fires TABCATEC_TESTE on update, partway through the save.
    window.setCode(rowOf(rows, "3.3.90.30.01"), QStringLiteral("3.3.90.30.666"));
    window.setCode(rowOf(rows, "3.3.91.39.00"), QStringLiteral("3.3.91.39.001"));
    m_prompter.clear();
    EXPECT_FALSE(window.save());
    // The codes saved before the refused row are undone as well.
    EXPECT_EQ(stored(kCategoryCodes), kAsStored);
    ASSERT_EQ(m_prompter.shown().size(), 1);
    const QString text = m_prompter.shown()[0].text;
    // The single message names the refused category's key and carries the database's text.
    EXPECT_TRUE(text.contains(QStringLiteral("Categoria 3.3.90.30.01: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("codigo recusado"))) << text.toStdString();
    EXPECT_FALSE(m_prompter.texts().contains(EconomicCategoryRelationship::savedText()));
    // The grid keeps every edit, so the user can correct the refused row and save again.
    EXPECT_EQ(rows.value(rowOf(rows, "3.1.90.11.01"), QStringLiteral("COD_TCE")).toString(),
              QStringLiteral("3.1.90.11.001"));
}

TEST_F(EconomicCategoryRelationshipTest, WithoutTheListCodesAreNotJudgedAndThePickerSaysWhy)
{
    // With no sub-element list, codes cannot be judged.
    removeList(QStringLiteral("TCEPI_SUBELEMDESP_2014.XML"));
    EconomicCategoryRelationship window(db(), m_prompter, tables());
    window.open();
    data::DataSet &rows = window.dataSet();
    const int row = rowOf(rows, "3.3.90.30.01");
    window.setCode(row, QStringLiteral("3.3.90.30.999"));
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    // An unknown code is then taken as Related without a message, and no description is filled.
    EXPECT_EQ(window.codeState(row), CodeState::Related);
    EXPECT_TRUE(rows.value(row, QStringLiteral("NDESDO_TCE")).isNull());
    CourtListPicker picker(m_prompter);
    picker.open(window.courtList(), window.pickerRequest(row));
    EXPECT_EQ(picker.dataSet().rowCount(), 0);
    // The picker opens empty and says why, with the list's missing text.
    EXPECT_EQ(m_prompter.texts(), QStringList{CourtCodeList::missingText()});
}
