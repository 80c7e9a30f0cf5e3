/*
 * Tests the entity relationship window and the entity search window on a TABEMPRESA table reset to
 * three known rows before each test. The entity window edits through its grid model, which is also
 * checked by a fatal QAbstractItemModelTester. Its unit search answer comes from a lambda the test
 * controls. stored() reads columns straight from the table, so each save is checked in the
 * database rather than on screen.
 */
#include "app/TFSagreEntidade.h"
#include "app/TFrmPesquisaEmpresa.h"
#include "data/DataSetModel.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "shell/ScriptedPrompter.h"
#include "support/SuiteDatabaseTest.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;

namespace {

// The table is first emptied and then given three rows. Entity 1 has a unit code and a TRAVA date,
// entity 2 only name and type, and entity 3 a CODAUDESP of 303.
const QStringList kEntities = {
    "DELETE FROM TABEMPRESA",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE, TRAVA) "
    "VALUES (1, 'PREFEITURA MUNICIPAL', '1', 101, '0101', '2014-03-31')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA MUNICIPAL', '2')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO', '3', 303)",
};

class RelationshipWindowsTest : public test::SuiteDatabaseTest
{
protected:
    // The database is created once for the suite, while SetUp resets the rows for each test.
    static void SetUpTestSuite() { createSuite(); }
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        // The results of these statements are not checked; a failed reset shows up later as wrong
        // counts or values.
        for (const QString &statement : kEntities)
            QSqlQuery(m_connection->database()).exec(statement);
    }

    // Returning "missing" or "null" as text keeps an absent row, a NULL and a real value apart in
    // the comparisons.
    QString stored(const QString &column, int empresa) const
    {
        QSqlQuery query(m_connection->database());
        query.exec(QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = %2")
                       .arg(column)
                       .arg(empresa));
        if (!query.next())
            return QStringLiteral("missing");
        // Non-null values come back as text, so the date column is compared as 2014-03-31.
        return query.value(0).isNull() ? QStringLiteral("null") : query.value(0).toString();
    }

    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(RelationshipWindowsTest, EntityWindowSavesEachEditAndTheUnitSearchAnswer)
{
    // Whatever this optional holds at the time of a pick is the unit search's answer.
    std::optional<QString> answer = QStringLiteral("0909");
    app::TFSagreEntidade window(m_connection->database(), m_prompter,
                                [&answer](QWidget *) { return answer; });
    QAbstractItemModelTester tester(window.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    window.show();
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Relacionamento das Entidades Contábeis (ZOLT - SAGRES)"));
    QAbstractItemModel *model = window.grid()->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Cod. Unidade"));
    // Column 1 (NOME) is read-only, while CODAUDESP in column 2 takes edits.
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable); // NOME

    window.grid()->setCurrentIndex(model->index(1, 2));
    ASSERT_TRUE(model->setData(model->index(1, 2), 202));
    // QTRY_COMPARE processes events and retries until the stored value reaches 202 or it times
    // out.
    QTRY_COMPARE(stored(QStringLiteral("CODAUDESP"), 2), QStringLiteral("202"));

    window.pickUnit(0);
    EXPECT_EQ(stored(QStringLiteral("CODLO_TCE"), 1), QStringLiteral("0909"));
    // Setting the unit leaves entity 1's TRAVA date as it was.
    EXPECT_EQ(stored(QStringLiteral("TRAVA"), 1), QStringLiteral("2014-03-31"));
    answer.reset(); // "Voltar" in the unit search clears the unit
    window.pickUnit(0);
    EXPECT_EQ(stored(QStringLiteral("CODLO_TCE"), 1), QStringLiteral("null"));
    // The cleared unit also empties the grid's Cod. Unidade cell.
    EXPECT_EQ(model->index(0, 3).data().toString(), QString());
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(RelationshipWindowsTest, EntitySearchReturnsTheChosenEntityWithItsCourtCode)
{
    app::TFrmPesquisaEmpresa search(m_connection->database());
    search.show();
    EXPECT_EQ(search.windowTitle(), QStringLiteral("Pesquisa de Empresas"));
    EXPECT_FALSE(search.showAll()->isChecked());
    // Two of the three entities are listed until showAll is checked.
    EXPECT_EQ(search.grid()->model()->rowCount(), 2);
    search.showAll()->setChecked(true);
    ASSERT_EQ(search.grid()->model()->rowCount(), 3);

    // Row 2, the third row, is expected to be entity 3.
    search.grid()->selectRow(2);
    QPushButton *ok = nullptr;
    for (QPushButton *button : search.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("&Ok"))
            ok = button;
    ASSERT_NE(ok, nullptr);
    ok->click();
    // 1 is QDialog's Accepted result, set by Ok.
    EXPECT_EQ(search.result(), 1);
    ASSERT_TRUE(search.chosen());
    EXPECT_EQ(search.chosen()->EMPRESA, 3);
    // The court code here matches entity 3's CODAUDESP of 303.
    EXPECT_EQ(search.chosen()->courtCode(), QStringLiteral("303"));
    EXPECT_EQ(search.chosen()->TIPO, QStringLiteral("3"));
}
