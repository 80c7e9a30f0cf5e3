/*
 * Exercises the court-code relationship windows on the relationship fixture: the revenue window
 * TFM9, the list picker TFLista and the economic-category window TFrmRelacionarCATEC. Each grid
 * model runs under QAbstractItemModelTester in fatal mode while the delegate's cell backgrounds
 * are checked. Database rows are read before and after Save to show that edits stay in the model
 * until then. The windows' pickers are replaced by a lambda that records the heading and code it
 * was asked for and returns m_answer, so F2 gives a known result without opening a dialog.
 */
#include "app/CourtCodeDelegate.h"
#include "app/TFLista.h"
#include "app/TFM9.h"
#include "app/TFrmRelacionarCATEC.h"
#include "data/DataSetModel.h"
#include "relationships/CodeRelationshipFixture.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zolt;
using relationships::CourtCodeEntry;
using relationships::CourtCodeList;
using relationships::CourtListPicker;

namespace {

// Matches the caption exactly, & mnemonic included, and returns the first hit or nullptr.
QPushButton *button(QWidget *window, const QString &text)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

class CodeRelationshipWindowsTest : public test::CodeRelationshipTest
{
protected:
    // A picker that records what it was asked and answers with a fixed entry.
    app::TFM9::Picker picker()
    {
        // Parent widget and list are ignored; each call appends "heading|code" to m_asked and
        // returns whatever m_answer holds at that moment.
        return [this](QWidget *, const CourtCodeList &,
                      const CourtListPicker::Request &request) -> std::optional<CourtCodeEntry> {
            m_asked << request.heading + QLatin1Char('|') + request.code;
            return m_answer;
        };
    }
    QStringList m_asked;
    // Set by a test before it presses F2.
    std::optional<CourtCodeEntry> m_answer;
};

} // namespace

TEST_F(CodeRelationshipWindowsTest, RevenueWindowShowsProposalsPaintsCodesAndSavesOnlyOnSave)
{
    app::TFM9 window(db(), m_prompter, tables(), relationships::RevenueRelationship::Mode::Revenues,
                     picker());
    // Fatal mode aborts on any breach of the model contract during the whole test, including the
    // changes made by F2 and Save.
    QAbstractItemModelTester tester(window.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Shown first, because isVisible is false for any widget whose window was never shown.
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Relacionamento da Receita Orçamentária"));
    EXPECT_TRUE(window.proposalLabel()->isVisible());
    EXPECT_EQ(window.entities()->count(), 3);
    QAbstractItemModel *model = window.model();
    ASSERT_EQ(model->rowCount(), 6);
    // Row 2 (ISSQN) holds a code the court does not list; row 0 a found one.
    EXPECT_EQ(window.delegate()->background(model->index(2, 1)),
              app::CourtCodeDelegate::wrongColour());
    EXPECT_EQ(window.delegate()->background(model->index(0, 1)), QColor(218, 218, 197));
    EXPECT_EQ(window.delegate()->background(model->index(1, 2)), QColor(249, 249, 247));
    // The title panel ends with the current row's code and description; row 0 holds 11120200 IPTU.
    EXPECT_TRUE(window.titlePanel()->text().endsWith(QStringLiteral("11120200  IPTU")));

    window.grid()->setCurrentIndex(model->index(2, 1));
    m_answer = CourtCodeEntry{{}, QStringLiteral("11212500"), QStringLiteral("TAXAS")};
    QTest::keyClick(window.grid(), Qt::Key_F2);
    // F2 on row 2 asks with the revenue heading and "1113", and the picked code lands in column 1
    // of that row.
    EXPECT_EQ(m_asked, QStringList{"Código da Receita Orçamentária|1113"});
    EXPECT_EQ(model->index(2, 1).data().toString(), QStringLiteral("11212500"));
    // Before Save the table still holds the old codes; stored joins rows as FICHA=COD_TCE pairs
    // with commas.
    EXPECT_EQ(stored(QStringLiteral("SELECT FICHA, COD_TCE FROM RECDIS WHERE FICHA IN (1, 3)")),
              QStringLiteral("1=1112.02.00,3=11139999"));

    button(&window, QStringLiteral("&Salvar"))->click();
    // After Save, ficha 1's dotted code is stored without dots and ficha 3 takes the picked code.
    EXPECT_EQ(stored(QStringLiteral("SELECT FICHA, COD_TCE FROM RECDIS WHERE FICHA IN (1, 3)")),
              QStringLiteral("1=11120200,3=11212500"));
    // The proposal label seen on opening is gone once the proposals are saved.
    EXPECT_FALSE(window.proposalLabel()->isVisible());
    EXPECT_EQ(m_prompter.texts(), QStringList{"Informações Salvas Com Sucesso!"});
}

TEST_F(CodeRelationshipWindowsTest, PickerDialogFiltersAsTypedAndReturnsTheChosenEntry)
{
    const CourtCodeList list = CourtCodeList::load(tables(), CourtCodeList::Kind::Revenues);
    CourtListPicker::Request request;
    // With code "9" preset and the code box disabled, the grid opens on two entries.
    request.code = QStringLiteral("9");
    request.codeEnabled = false;
    app::TFLista dialog(m_prompter, list, request);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("LISTA"));
    EXPECT_FALSE(dialog.codeBox()->isEnabled());
    EXPECT_EQ(dialog.grid()->model()->rowCount(), 2);
    // After "icms" and Return the grid narrows to one row, so lowercase input still matches.
    dialog.descriptionBox()->setText(QStringLiteral("icms"));
    QTest::keyClick(dialog.descriptionBox(), Qt::Key_Return);
    ASSERT_EQ(dialog.grid()->model()->rowCount(), 1);
    dialog.grid()->setCurrentIndex(dialog.grid()->model()->index(0, 0));
    button(&dialog, QStringLiteral("&OK"))->click();
    // 1 is QDialog::Accepted; chosen() then holds the selected row's entry.
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.chosen()->code, QStringLiteral("97220101"));
}

TEST_F(CodeRelationshipWindowsTest, CategoryWindowTypesThroughTheMaskPicksWithF2AndSaves)
{
    app::TFrmRelacionarCATEC window(db(), m_prompter, tables(), picker());
    QAbstractItemModelTester tester(window.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    window.show();
    QAbstractItemModel *model = window.model();
    ASSERT_EQ(model->rowCount(), 4);
    // Row 0 paints column 0 with suiteColour and its court-code column 4 with wrongColour.
    EXPECT_EQ(window.delegate()->background(model->index(0, 0)),
              app::CourtCodeDelegate::suiteColour());
    EXPECT_EQ(window.delegate()->background(model->index(0, 4)),
              app::CourtCodeDelegate::wrongColour());

    // Typing a code the court lacks: the message, and the value stays.
    const QModelIndex cell = model->index(1, 4); // 3.3.90.30.01
    window.grid()->setCurrentIndex(cell);
    // The open editor is the only QLineEdit under the grid at this point, so findChild finds it.
    window.grid()->edit(cell);
    auto *editor = window.grid()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Nine digits typed through the mask come out as the dotted 3.3.90.30.999.
    QTest::keyClicks(editor, QStringLiteral("339030999"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the editor's value from its queue
    // The unknown code is kept in the cell; only the message tells the user.
    EXPECT_EQ(cell.data().toString(), QStringLiteral("3.3.90.30.999"));
    EXPECT_EQ(m_prompter.texts(),
              QStringList{"Categorias Econômicas não encontrada na tabela do TCE-PI!"});

    // A code typed in part is not taken, and the user hears why.
    m_prompter.clear();
    window.grid()->edit(cell);
    // The first editor may still wait for its deletion: the one open on the cell is wanted.
    editor = qobject_cast<QLineEdit *>(window.grid()->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Four digits fill only part of the mask, so the cell keeps 3.3.90.30.999.
    QTest::keyClicks(editor, QStringLiteral("3390"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(cell.data().toString(), QStringLiteral("3.3.90.30.999"));
    EXPECT_EQ(m_prompter.texts(),
              QStringList{relationships::EconomicCategoryRelationship::incompleteCodeText()});

    // The answer carries a group "30" and a code "001" but no description, yet column 5 shows one
    // afterwards, so the window fills the description itself.
    m_answer = CourtCodeEntry{QStringLiteral("30"), QStringLiteral("001"), QString()};
    QTest::keyClick(window.grid(), Qt::Key_F2);
    // This window's request carries no code, so the recorded entry ends with a bare "|".
    EXPECT_EQ(m_asked, QStringList{" Relação de Categorias Econômicas|"});
    EXPECT_EQ(cell.data().toString(), QStringLiteral("3.3.90.30.001"));
    EXPECT_EQ(model->index(1, 5).data().toString(), QStringLiteral("COMBUSTÍVEIS"));

    m_prompter.clear();
    button(&window, QStringLiteral("&Salvar"))->click();
    // The row keeps its CATEC key and stores the picked code as COD_TCE.
    EXPECT_EQ(stored(QStringLiteral("SELECT CATEC, COD_TCE FROM TABCATEC WHERE CATEC = "
                                    "'3.3.90.30.01'")),
              QStringLiteral("3.3.90.30.01=3.3.90.30.001"));
    // last() is used because other messages may come before the success one.
    EXPECT_EQ(m_prompter.texts().last(), QStringLiteral("Arquivos alterados com sucesso!"));
}
