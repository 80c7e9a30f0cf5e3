/*
 * Runs DataSet against a real Firebird database built fresh for each test in a temporary folder.
 * DatabaseCreator runs the fixture script and then the seed inserts, and afterwards a
 * FirebirdConnection is opened on the result. The tests cover the round trip of edits through
 * applyUpdates, its all-or-nothing behaviour with per-row error reports, matching rows by key
 * alone, exact NUMERIC amounts, identifier quoting and validation, and TransactionGuard
 * savepoints. Values are read back either through a second DataSet or through scalar(), which
 * bypasses DataSet.
 */
#include "data/DataSet.h"
#include "data/DataSetError.h"
#include "data/DataSetUpdater.h"
#include "data/DatabaseCreator.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/TransactionGuard.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using data::DataSet;
using test::FirebirdTestTarget;

namespace {

// Agents with an assigned key (0 on insert is replaced by the trigger), a dependent table to
// make a delete fail, a check to make an update fail, an amount, a CHAR flag and a column whose
// name needs quoting; deductions with a two-column key.
const char *const fixture = R"(
CREATE TABLE AGENTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), TIPO CHAR(1),
  VALOR NUMERIC(15,2), QTD INTEGER CHECK (QTD >= 0), "Obs Livre" VARCHAR(20));
CREATE GENERATOR GEN_AGENTE;
SET TERM ^ ;
CREATE TRIGGER AGENTE_BI FOR AGENTE BEFORE INSERT AS
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN NEW.CODIGO = GEN_ID(GEN_AGENTE, 1);
END^
SET TERM ; ^
CREATE TABLE TIPOS (TIPO CHAR(1) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(20));
CREATE TABLE GESTOR (ID INTEGER NOT NULL PRIMARY KEY, AGENTE INTEGER REFERENCES AGENTE (CODIGO));
CREATE TABLE DEDUCAO (FICHA INTEGER NOT NULL, REF VARCHAR(10) NOT NULL, COD VARCHAR(18),
  PRIMARY KEY (FICHA, REF));
)";

// The LEFT JOIN keeps CAIO, whose TIPO is null, and brings DESCRICAO from another table. Ordering
// by CODIGO makes rows 0 to 2 ANA, BETO and CAIO, with codes 1, 2 and 3.
const char *const agentQuery =
    "SELECT A.CODIGO, A.NOME, A.TIPO, A.VALOR, A.QTD, A.\"Obs Livre\", T.DESCRICAO "
    "FROM AGENTE A LEFT JOIN TIPOS T ON T.TIPO = A.TIPO ORDER BY A.CODIGO";

class DataSetDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        // The script goes to a file because create takes script paths.
        const QString script = m_dir.filePath(QStringLiteral("fixture.sql"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixture);
        file.close();
        const auto location = FirebirdTestTarget::location(m_dir.filePath(QStringLiteral("t.fdb")));
        // The seed inserts CODIGO 0 so the trigger assigns 1, 2 and 3 from the generator. GESTOR 1
        // points at agent 3, which makes deleting CAIO fail.
        data::DatabaseCreator(FirebirdTestTarget::credentials())
            .create(location, {script}, [](QSqlDatabase &db) {
                for (const char *sql :
                     {"INSERT INTO TIPOS VALUES ('1', 'PREFEITO')",
                      "INSERT INTO AGENTE VALUES (0, 'ANA', '1', 10.00, 1, NULL)",
                      "INSERT INTO AGENTE VALUES (0, 'BETO', '1', 20.00, 2, NULL)",
                      "INSERT INTO AGENTE VALUES (0, 'CAIO', NULL, 30.00, 3, NULL)",
                      "INSERT INTO GESTOR VALUES (1, 3)",
                      "INSERT INTO DEDUCAO VALUES (1, 'A', 'X')",
                      "INSERT INTO DEDUCAO VALUES (1, 'B', 'X')",
                      "INSERT INTO DEDUCAO VALUES (2, 'A', 'X')"}) {
                    QSqlQuery query(db);
                    ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
                }
            });
        // The connection is opened only after create has finished building the file.
        m_connection =
            std::make_unique<data::FirebirdConnection>(location, FirebirdTestTarget::credentials());
        m_connection->open();
    }

    QSqlDatabase db() const { return m_connection->database(); }

    // Returns the first column of the first row, or an invalid QVariant when there is no row. A
    // failing statement is reported without stopping the test.
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    // Names CODIGO as the key explicitly. New rows start with CODIGO 0, which the trigger
    // replaces.
    void openAgents(DataSet &ds) const
    {
        ds.setUpdateTable(QStringLiteral("AGENTE"), {QStringLiteral("CODIGO")});
        ds.setNewRecordValues({{QStringLiteral("CODIGO"), 0}});
        ds.open(db(), QString::fromLatin1(agentQuery));
    }

    test::TempDir m_dir;
    std::unique_ptr<data::FirebirdConnection> m_connection;
};

TEST_F(DataSetDatabase, EditsMakeTheRoundTripAndNewKeysComeFromTheDatabase)
{
    // Removing the manager lets CAIO's delete go through in this test.
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM GESTOR"));
    DataSet ds;
    openAgents(ds);
    ASSERT_EQ(ds.rowCount(), 3);
    EXPECT_EQ(ds.value(0, QStringLiteral("TIPO")).toString(), QStringLiteral("1")); // no padding
    // DESCRICAO comes from TIPOS, so the field is not attributed to the update table.
    EXPECT_TRUE(ds.field(QStringLiteral("DESCRICAO")).table != QStringLiteral("AGENTE"));

    ds.setValue(0, QStringLiteral("NOME"), QStringLiteral("SÃO JOÃO DO PIAUÍ"));
    ds.setValue(0, QStringLiteral("Obs Livre"), QStringLiteral("ação ç"));
    // The double 0.1 + 0.2 is stored in NUMERIC(15,2) and reads back as 0.30.
    ds.setValue(1, QStringLiteral("VALOR"), 0.1 + 0.2);
    ds.remove(2);
    // A comma decimal "1,005" is accepted and reads back as 1.01.
    const int added = ds.append({{QStringLiteral("NOME"), QStringLiteral("DÉBORA")},
                                 {QStringLiteral("VALOR"), QStringLiteral("1,005")}});
    const auto result = ds.applyUpdates();
    ASSERT_TRUE(result.ok()) << result.errors.value(0).message.toStdString();
    // Four rows changed: ANA (two cells), BETO, the deleted CAIO and the new row. The count is per
    // row, not per cell.
    EXPECT_EQ(result.applied, 4);
    EXPECT_FALSE(ds.hasPendingChanges());
    // The generator had handed out 1 to 3, so the new row gets 4, and the DataSet shows it after
    // the apply.
    EXPECT_EQ(ds.value(added, QStringLiteral("CODIGO")).toInt(), 4); // never 0

    DataSet again;
    // A second DataSet with no update table reads the stored state independently of the first.
    again.open(db(), QString::fromLatin1(agentQuery));
    ASSERT_EQ(again.rowCount(), 3);
    EXPECT_EQ(again.value(0, QStringLiteral("NOME")).toString(),
              QStringLiteral("SÃO JOÃO DO PIAUÍ"));
    EXPECT_EQ(again.value(0, QStringLiteral("Obs Livre")).toString(), QStringLiteral("ação ç"));
    EXPECT_EQ(again.value(1, QStringLiteral("VALOR")).toString(), QStringLiteral("0.30"));
    EXPECT_EQ(again.value(2, QStringLiteral("CODIGO")).toInt(), 4);
    EXPECT_EQ(again.value(2, QStringLiteral("VALOR")).toString(), QStringLiteral("1.01"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AGENTE WHERE NOME = 'SÃO JOÃO DO PIAUÍ'"))
                  .toInt(),
              1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT CAST(SUM(VALOR) AS VARCHAR(30)) FROM AGENTE")).toString(),
        QStringLiteral("11.31")); // 10.00 + 0.30 + 1.01
    // CAIO's delete reached the database.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AGENTE WHERE CODIGO = 3")).toInt(), 0);
    // locate returns the row index of the match, here the new row at position 2.
    EXPECT_EQ(again.locate({{QStringLiteral("NOME"), QStringLiteral("DÉBORA")}}), 2);
}

TEST_F(DataSetDatabase, ApplyIsAllOrNothingAndReconcilesRefusedRows)
{
    DataSet ds;
    QStringList heard;
    // The hook receives each refused row's text in the same order as result.errors.
    ds.setErrorHook([&heard](const QString &text) { heard << text; });
    openAgents(ds);
    ds.setValue(0, QStringLiteral("NOME"), QStringLiteral("ANA MARIA")); // fine on its own
    ds.setValue(1, QStringLiteral("QTD"), -1);                           // breaks the check
    ds.remove(2); // CAIO has a manager: the foreign key refuses the delete

    const auto result = ds.applyUpdates();
    // Only the two refused rows are reported; ANA's valid edit is not.
    ASSERT_EQ(result.errors.size(), 2);
    EXPECT_EQ(result.applied, 0);
    // Errors follow row order: the check on BETO first, then the delete of CAIO.
    EXPECT_EQ(result.errors[0].change, DataSet::RowState::Modified);
    EXPECT_EQ(result.errors[0].key.value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_EQ(result.errors[1].change, DataSet::RowState::Deleted);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_TRUE(heard[0].contains(QStringLiteral("CHECK"), Qt::CaseInsensitive))
        << heard[0].toStdString();
    EXPECT_TRUE(heard[1].contains(QStringLiteral("FOREIGN KEY"), Qt::CaseInsensitive))
        << heard[1].toStdString();

    // Nothing reached the database, not even the row that was fine.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM AGENTE WHERE CODIGO = 1")).toString(),
              QStringLiteral("ANA"));
    // The refused delete is cancelled; the other changes wait for another attempt.
    ASSERT_EQ(ds.rowCount(), 3);
    // The refused delete is reverted, so CAIO is back as an unchanged row.
    EXPECT_EQ(ds.rowState(2), DataSet::RowState::Unchanged);
    // ANA's edit was rolled back with the batch, so it stays pending.
    EXPECT_EQ(ds.rowState(0), DataSet::RowState::Modified);
    // The refused value is kept so it can be corrected and applied again.
    EXPECT_EQ(ds.value(1, QStringLiteral("QTD")).toInt(), -1);

    // Once BETO is corrected, the retry also stores ANA's pending edit.
    ds.setValue(1, QStringLiteral("QTD"), 5);
    ASSERT_TRUE(ds.applyUpdates().ok());
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM AGENTE WHERE CODIGO = 1")).toString(),
              QStringLiteral("ANA MARIA"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT QTD FROM AGENTE WHERE CODIGO = 2")).toInt(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AGENTE")).toInt(), 3);
}

TEST_F(DataSetDatabase, UpdatesFindTheRowByItsKeyOnly)
{
    DataSet ds;
    // The lower-case table name gets no key list, so the key is the primary key (FICHA, REF).
    ds.setUpdateTable(QStringLiteral("deducao")); // key taken from the primary key
    // Filters with a positional parameter; all three seeded rows have COD 'X'.
    ds.open(db(),
            QStringLiteral("SELECT FICHA, REF, COD FROM DEDUCAO WHERE COD = ? ORDER BY FICHA, REF"),
            QVariantList{QStringLiteral("X")});
    ASSERT_EQ(ds.rowCount(), 3);
    // Another user changes a column that is not part of the key: the key still finds the row.
    QSqlQuery other(db());
    // Another connection changes COD of row (1, B) away from the loaded 'X'.
    ASSERT_TRUE(
        other.exec(QStringLiteral("UPDATE DEDUCAO SET COD = 'Y' WHERE FICHA = 1 AND REF = 'B'")));
    ds.setValue(1, QStringLiteral("COD"), QStringLiteral("12345678"));
    ds.setValue(2, QStringLiteral("REF"), QStringLiteral("C")); // a changed key uses the old one
    // The result "1B=12345678" shows the row was still found after COD changed, and "2C" shows the
    // old REF located the row whose key changed.
    ASSERT_TRUE(ds.applyUpdates().ok());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LIST(FICHA || REF || '=' || COD, ' ') FROM "
                                    "(SELECT * FROM DEDUCAO ORDER BY FICHA, REF)"))
                  .toString(),
              QStringLiteral("1A=X 1B=12345678 2C=X"));

    // A row deleted meanwhile by someone else is reported, not silently skipped.
    ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM DEDUCAO WHERE FICHA = 1 AND REF = 'A'")));
    // Row (1, A) was deleted elsewhere, so the update matches no row and is reported with this
    // message.
    ds.setValue(0, QStringLiteral("COD"), QStringLiteral("Z"));
    const auto result = ds.applyUpdates();
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(result.errors[0].message,
              QStringLiteral("Registro não encontrado ou alterado por outro usuário."));
}

TEST_F(DataSetDatabase, AmountsStayExact)
{
    DataSet ds;
    openAgents(ds);
    ds.setValue(0, QStringLiteral("VALOR"), 0.1);
    ds.setValue(1, QStringLiteral("VALOR"), 0.2);
    // The largest value NUMERIC(15,2) holds: 13 integer digits and 2 decimals.
    ds.setValue(2, QStringLiteral("VALOR"), QStringLiteral("9999999999999.99"));
    // Fourteen integer digits exceed the precision, and setValue throws before anything is sent.
    EXPECT_THROW(ds.setValue(2, QStringLiteral("VALOR"), QStringLiteral("99999999999999")),
                 data::DataSetError);
    ASSERT_TRUE(ds.applyUpdates().ok());
    // The HAVING yields a row, and so a count of 2, only if 0.1 + 0.2 sums to exactly 0.3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AGENTE WHERE CODIGO IN (1, 2) "
                                    "HAVING SUM(VALOR) = 0.3"))
                  .toInt(),
              2);
    DataSet sums;
    // Binds a named parameter from a QVariantMap; CODIGO < 3 covers ANA and BETO.
    sums.open(
        db(),
        QStringLiteral("SELECT SUM(VALOR) AS S, MAX(VALOR) AS M FROM AGENTE WHERE CODIGO < :ate"),
        QVariantMap{{QStringLiteral("ate"), 3}});
    // The sum keeps the column's two decimals.
    EXPECT_EQ(sums.value(0, QStringLiteral("S")).toString(), QStringLiteral("0.30"));
    DataSet all;
    all.open(db(), QStringLiteral("SELECT VALOR FROM AGENTE WHERE CODIGO = 3"));
    // Reading by column index 0 returns all 15 digits unchanged.
    EXPECT_EQ(all.value(0, 0).toString(), QStringLiteral("9999999999999.99"));
}

TEST_F(DataSetDatabase, NamesAreQuotedAndValidated)
{
    // Wraps the name in double quotes and keeps its case, so a name with a space is usable.
    EXPECT_EQ(data::DataSetUpdater::quoteIdentifier(QStringLiteral("Obs Livre")),
              QStringLiteral("\"Obs Livre\""));
    // With the second argument set, the name is upper-cased before quoting.
    EXPECT_EQ(data::DataSetUpdater::quoteIdentifier(QStringLiteral("agente"), true),
              QStringLiteral("\"AGENTE\""));
    // Names with a quote, an empty name and a name with a newline are rejected with DataSetError.
    for (const QString &bad :
         {QStringLiteral("A\" OR 1=1 --"), QStringLiteral(""), QStringLiteral("A\nB")})
        EXPECT_THROW(data::DataSetUpdater::quoteIdentifier(bad), data::DataSetError)
            << bad.toStdString();

    DataSet ds;
    // The bad table name is only rejected at applyUpdates, which throws before any statement runs,
    // so all three agents remain.
    ds.setUpdateTable(QStringLiteral("AGENTE\"; DELETE FROM AGENTE; --"),
                      {QStringLiteral("CODIGO")});
    ds.open(db(), QString::fromLatin1(agentQuery));
    ds.setValue(0, QStringLiteral("NOME"), QStringLiteral("X"));
    EXPECT_THROW(ds.applyUpdates(), data::DataSetError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AGENTE")).toInt(), 3);

    DataSet noKey;
    // NADA is not a column of the query, so applyUpdates throws and the edit stays pending.
    noKey.setUpdateTable(QStringLiteral("AGENTE"), {QStringLiteral("NADA")});
    noKey.open(db(), QString::fromLatin1(agentQuery));
    noKey.setValue(0, QStringLiteral("NOME"), QStringLiteral("X"));
    EXPECT_THROW(noKey.applyUpdates(), data::DataSetError);
    EXPECT_TRUE(noKey.hasPendingChanges());
}

TEST_F(DataSetDatabase, TransactionGuardRollsBackUnlessCommitted)
{
    {
        data::TransactionGuard guard(db());
        QSqlQuery query(db());
        // Leaves one row: the fixture has two rows of FICHA 1 and one of FICHA 2.
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM DEDUCAO WHERE FICHA = 1")));
        // the fixture has two rows of FICHA 1 and one of FICHA 2
        {
            // A guard inside another one is a savepoint of it: its own work alone is undone.
            data::TransactionGuard inner(db());
            ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM DEDUCAO")));
        }
        // The inner guard went out of scope without commit, so only its delete was undone.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DEDUCAO")).toInt(), 1);
        {
            data::TransactionGuard inner(db());
            ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM DEDUCAO WHERE FICHA = 2")));
            // Committing the inner guard keeps its work inside the outer transaction, which can
            // still undo it.
            inner.commit();
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DEDUCAO")).toInt(), 0);
    }
    // The outer guard was never committed: nothing of either stays.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DEDUCAO")).toInt(), 3);
    {
        data::TransactionGuard guard(db());
        QSqlQuery query(db());
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM DEDUCAO WHERE FICHA = 2")));
        guard.commit();
        // After commit the guard is no longer active, so its destruction does not roll back.
        EXPECT_FALSE(guard.isActive());
    }
    // Only the FICHA 2 row went, leaving the two rows of FICHA 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DEDUCAO")).toInt(), 2);
}

} // namespace
