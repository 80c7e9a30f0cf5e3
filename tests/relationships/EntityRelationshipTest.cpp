/*
 * Exercises the entity relationship window and the entity search against a suite database. Each
 * test starts from the four TABEMPRESA rows that SetUp reinserts, edits them through the window's
 * DataSet or through setUnit, and reads the stored columns back with a direct query. The extra
 * schema adds two triggers: one raises an exception when a lock column is set and CODAUDESP or
 * CODLO_TCE changes, the other refuses CODAUDESP 666. A save that passes on a locked row therefore
 * shows that the window lifted that row's locks and later wrote them back. The ScriptedPrompter
 * records every message shown, so tests can assert that none appeared or that exactly one did.
 */
#include "relationships/EntityRelationship.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "sagres/EntitySearch.h"
#include "shell/ScriptedPrompter.h"
#include "support/SuiteDatabaseTest.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::relationships;
using sagres::EntitySearch;

namespace {

// A refusal the tests can provoke on demand, after the lock dates have been lifted; and the
// suite's own guard, which refuses changes to an entity while a lock date is set.
const char *const kSchemaExtras = R"(
CREATE EXCEPTION E_RECUSADO 'codigo recusado pelo banco';
CREATE EXCEPTION E_TRAVADO 'entidade travada';
SET TERM ^ ;
CREATE TRIGGER TABEMPRESA_TRAVA FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 4 AS
BEGIN
  IF ((OLD.TRAVA IS NOT NULL OR OLD.TRAVADIARIO IS NOT NULL) AND
      (NEW.CODAUDESP IS DISTINCT FROM OLD.CODAUDESP OR
       NEW.CODLO_TCE IS DISTINCT FROM OLD.CODLO_TCE)) THEN EXCEPTION E_TRAVADO;
END^
CREATE TRIGGER TABEMPRESA_TESTE FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 5 AS
BEGIN
  IF (NEW.CODAUDESP = 666) THEN EXCEPTION E_RECUSADO;
END^
SET TERM ; ^
)";

// Written fresh before every test. Rows 1 and 2 carry lock dates, so the trigger would refuse
// changes to their codes. Row 2 starts with both codes null, row 3 has CODAUDESP 0 and row 4 has a
// null TIPO; the search tests rely on these differences.
const QStringList kEntities = {
    "DELETE FROM TABEMPRESA",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE, TRAVA, TRAVADIARIO) "
    "VALUES (1, 'PREFEITURA MUNICIPAL DE AÇU', '1', 101, '0101', '2014-03-31', NULL)",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODLO_TCE, TRAVA, TRAVADIARIO) "
    "VALUES (2, 'CÂMARA MUNICIPAL', '2', NULL, NULL, '2014-01-31', '2014-02-28')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO DE SAÚDE', '3', 0)",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (4, 'INSTITUTO', NULL, 404)",
};

// One database is shared by the whole suite. Each test reconnects and rewrites the entity rows, so
// edits saved by an earlier test never leak into the next one.
class EntityRelationshipTest : public test::SuiteDatabaseTest
{
protected:
    // Runs once before all tests of the suite and hands the extra exceptions and triggers to
    // createSuite; SetUp only refills the data.
    static void SetUpTestSuite() { createSuite(kSchemaExtras, QStringLiteral("teste")); }

    void SetUp() override
    {
        // Checked ahead of connect(), so nothing touches a database unless this check lets the
        // test go on.
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        connect();
        // The DELETE comes first in kEntities, so the four rows always start from the values
        // listed there, whatever earlier tests saved.
        for (const QString &statement : kEntities)
            exec(statement);
    }

    // Fails the test and prints the statement when it does not execute. Because ASSERT_TRUE inside
    // a void helper returns only from the helper, the caller keeps running after such a failure.
    void exec(const QString &statement) const
    {
        QSqlQuery query(db());
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }

    // CODAUDESP|CODLO_TCE|TRAVA|TRAVADIARIO of an entity, nulls as "null".
    QString stored(int empresa) const
    {
        QSqlQuery query(db());
        query.exec(QStringLiteral("SELECT CODAUDESP, CODLO_TCE, TRAVA, TRAVADIARIO FROM "
                                  "TABEMPRESA WHERE EMPRESA = %1")
                       .arg(empresa));
        // An absent row yields "missing" rather than an empty string, so a comparison can tell it
        // apart from a row of nulls.
        if (!query.next())
            return QStringLiteral("missing");
        QStringList values;
        // Dates are written in ISO form and other values are trimmed, so padding never enters the
        // comparison; row 1 as inserted reads "101|0101|2014-03-31|null".
        for (int i = 0; i < 4; ++i) {
            const QVariant value = query.value(i);
            values << (value.isNull()                       ? QStringLiteral("null")
                       : value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                                            : value.toString().trimmed());
        }
        return values.join(QLatin1Char('|'));
    }

    // The row of an entity; like every locate, it moves the cursor there.
    static int rowOf(data::DataSet &rows, int empresa)
    {
        // Returns the row index of the matching EMPRESA. Callers either pass it to setCurrentRow
        // or use it as an explicit row for setValue.
        return rows.locate({{QStringLiteral("EMPRESA"), empresa}});
    }

    // Records each message instead of displaying it; tests read the records through shown() and
    // texts().
    shell::ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(EntityRelationshipTest, SavesCourtCodesOnlyAndPutsTheLockDatesBack)
{
    EntityRelationship window(db(), m_prompter);
    window.open();
    data::DataSet &rows = window.dataSet();
    // All four entities are listed, including those without codes, and the cursor starts on the
    // first one.
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.currentRow(), 0);
    EXPECT_EQ(rows.value(0, QStringLiteral("NOME")).toString(),
              QStringLiteral("PREFEITURA MUNICIPAL DE AÇU"));
    // A non-empty result from validate means the value X is refused for NOME in row 0.
    EXPECT_FALSE(
        rows.validate(0, rows.fieldIndex(QStringLiteral("NOME")), QStringLiteral("X")).isEmpty());

    rows.setCurrentRow(rowOf(rows, 1));
    rows.setValue(QStringLiteral("CODAUDESP"), 202);
    EXPECT_TRUE(window.save());
    // Only CODAUDESP changed. Since TRAVA is set, the trigger would refuse that change, so a
    // successful save still showing 2014-03-31 means the lock was lifted for the update and then
    // put back.
    EXPECT_EQ(stored(1), QStringLiteral("202|0101|2014-03-31|null"));

    // The cursor still stands on entity 1 while entity 2 is changed: the window saves after the
    // grid has moved on, so the locks lifted must be those of the changed row.
    const int camara = rowOf(rows, 2);
    rows.setCurrentRow(rowOf(rows, 1));
    rows.setValue(camara, QStringLiteral("CODLO_TCE"), QStringLiteral("0202"));
    EXPECT_TRUE(window.save());
    EXPECT_EQ(stored(2), QStringLiteral("null|0202|2014-01-31|2014-02-28"));
    EXPECT_EQ(stored(1), QStringLiteral("202|0101|2014-03-31|null"));
    // After a successful save nothing stays pending, and the cursor is back on entity 1, where it
    // stood before the save.
    EXPECT_FALSE(rows.hasPendingChanges());
    EXPECT_EQ(rows.value(rows.currentRow(), QStringLiteral("EMPRESA")).toInt(), 1);
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(EntityRelationshipTest, UnitSearchAnswerSetsOrClearsTheUnitAtOnce)
{
    EntityRelationship window(db(), m_prompter);
    window.open();
    // setUnit writes at once without save(): the stored row has already changed when the call
    // returns.
    EXPECT_TRUE(window.setUnit(rowOf(window.dataSet(), 2), QStringLiteral("0303")));
    EXPECT_EQ(stored(2), QStringLiteral("null|0303|2014-01-31|2014-02-28"));
    // nullopt clears CODLO_TCE to NULL, while CODAUDESP 101 and the lock date stay as they were.
    EXPECT_TRUE(window.setUnit(rowOf(window.dataSet(), 1), std::nullopt));
    EXPECT_EQ(stored(1), QStringLiteral("101|null|2014-03-31|null"));
}

TEST_F(EntityRelationshipTest, RowChangedMeanwhileIsLeftAsTheOtherUserWroteIt)
{
    EntityRelationship window(db(), m_prompter);
    window.open();
    data::DataSet &rows = window.dataSet();
    // Another writer changes entity 4 after the window has loaded it, so the window's copy of that
    // row is stale.
    exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 999 WHERE EMPRESA = 4"));
    const int prefeitura = rowOf(rows, 1);
    rows.setCurrentRow(rowOf(rows, 4));
    rows.setValue(QStringLiteral("CODAUDESP"), 202);
    rows.setValue(prefeitura, QStringLiteral("CODAUDESP"), 303);
    // save still returns true. The stale row keeps 999, while the edit to entity 1 in the same
    // save is stored as 303, and no message is shown for the row that was left alone.
    EXPECT_TRUE(window.save());
    EXPECT_EQ(stored(4).section(QLatin1Char('|'), 0, 0), QStringLiteral("999"));
    EXPECT_EQ(stored(1), QStringLiteral("303|0101|2014-03-31|null"));
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(EntityRelationshipTest, RefusedSaveKeepsTheEditShowsTheReasonAndRestoresLocks)
{
    EntityRelationship window(db(), m_prompter);
    window.open();
    data::DataSet &rows = window.dataSet();
    rows.setCurrentRow(rowOf(rows, 2));
    // 666 makes TABEMPRESA_TESTE raise E_RECUSADO, which is how this test provokes the refusal.
    rows.setValue(QStringLiteral("CODAUDESP"), 666);
    EXPECT_FALSE(window.save());
    // The table keeps a null CODAUDESP and both lock dates, so the locks lifted for the attempt
    // are back as they were.
    EXPECT_EQ(stored(2), QStringLiteral("null|null|2014-01-31|2014-02-28"));
    // Exactly one error message appears; it begins with the fixed prefix and includes the database
    // exception's text.
    ASSERT_EQ(m_prompter.shown().size(), 1);
    EXPECT_TRUE(m_prompter.shown()[0].text.startsWith(
        QStringLiteral("Não Foi Possivel Salvar o Relacionamento:\r\n")));
    EXPECT_TRUE(m_prompter.shown()[0].text.contains(QStringLiteral("codigo recusado")));
    EXPECT_EQ(m_prompter.shown()[0].icon, shell::MessageIcon::Error);
    // The edit stays in the grid and stays pending, so the user can correct it and save again.
    EXPECT_EQ(rows.value(rows.currentRow(), QStringLiteral("CODAUDESP")).toInt(), 666);
    EXPECT_TRUE(rows.hasPendingChanges());
}

TEST_F(EntityRelationshipTest, SearchListsCityHallAndChamberUntilAllAreAsked)
{
    EntitySearch search(db());
    // open(false) lists only entities 1 and 2, while open(true) below lists all four.
    search.open(false);
    ASSERT_EQ(search.dataSet().rowCount(), 2);
    const auto first = search.current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->EMPRESA, 1);
    EXPECT_EQ(first->NOME, QStringLiteral("PREFEITURA MUNICIPAL DE AÇU"));
    EXPECT_EQ(first->TIPO, QStringLiteral("1"));
    EXPECT_EQ(first->courtCode(), QStringLiteral("101"));
    EXPECT_EQ(search.entityAt(1)->NOME, QStringLiteral("CÂMARA MUNICIPAL"));
    // A null CODAUDESP reads as an empty courtCode.
    EXPECT_EQ(search.entityAt(1)->courtCode(), QString());

    search.open(true);
    ASSERT_EQ(search.dataSet().rowCount(), 4);
    EXPECT_EQ(search.entityAt(2)->NOME, QStringLiteral("FUNDO DE SAÚDE"));
    EXPECT_EQ(search.entityAt(2)->courtCode(), QString()); // 0 means not related
    // An index past the last row gives an empty result rather than failing.
    EXPECT_FALSE(search.entityAt(4));
}

TEST_F(EntityRelationshipTest, FindsOneEntityByNumber)
{
    const auto found = EntitySearch::find(db(), 4);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->NOME, QStringLiteral("INSTITUTO"));
    EXPECT_EQ(found->courtCode(), QStringLiteral("404"));
    // A null TIPO comes back as a null QString.
    EXPECT_EQ(found->TIPO, QString());
    // An entity number that does not exist yields an empty result.
    EXPECT_FALSE(EntitySearch::find(db(), 99));
}

// The window asks for the connection each time: after a reconnection (the connection it opened
// with is gone) a save goes through the new one.
TEST_F(EntityRelationshipTest, SaveAfterAReconnectionUsesTheNewConnection)
{
    // Held through a unique_ptr so it can be replaced while the window is alive. The lambda
    // captures the pointer by reference and returns whichever connection it holds at the moment it
    // is called.
    auto current = std::make_unique<data::FirebirdConnection>(
        s_suite->location(), test::FirebirdTestTarget::credentials());
    current->open();
    relationships::EntityRelationship window([&current] { return current->database(); },
                                             m_prompter);
    window.open();
    // Assigning a new connection destroys the first one, so the setUnit below can only succeed
    // through the replacement.
    current = std::make_unique<data::FirebirdConnection>(s_suite->location(),
                                                         test::FirebirdTestTarget::credentials());
    current->open();
    EXPECT_TRUE(window.setUnit(rowOf(window.dataSet(), 2), QStringLiteral("0707")))
        << m_prompter.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(2), QStringLiteral("null|0707|2014-01-31|2014-02-28"));
}
