#include "data/DataSet.h"
#include "data/LockTimeoutTransaction.h"
#include "data/SqlGateway.h"
#include "data/StatementCanceller.h"
#include "data/TransactionGuard.h"
#include "data/WriteWatch.h"

#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace zolt;

namespace {

// One table with one row, and a second session that can hold an uncommitted change to it.
class LockAndCancelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_db = std::make_unique<test::CreatedDatabase>(
            QStringLiteral("locks.fdb"), QStringList{},
            test::CreatedDatabase::fixture("CREATE TABLE DESCON (ID INTEGER, DT_INSERIR DATE);"
                                           "INSERT INTO DESCON VALUES (1, '2013-05-05');",
                                           QStringLiteral("locks")));
        m_other = std::make_unique<data::FirebirdConnection>(
            m_db->location(), test::FirebirdTestTarget::credentials());
        m_other->open();
    }
    void TearDown() override
    {
        if (m_other && m_other->database().isOpen())
            m_other->database().rollback();
    }

    // The other user's change, not committed.
    void holdRow()
    {
        QSqlDatabase other = m_other->database();
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("UPDATE DESCON SET DT_INSERIR = NULL WHERE ID = 1"));
    }

    QString stamped() const { return m_db->rows("SELECT DT_INSERIR FROM DESCON").join(','); }

    std::unique_ptr<test::CreatedDatabase> m_db;
    std::unique_ptr<data::FirebirdConnection> m_other;
};

// Sets a flag from another thread once the test's thread is (or soon will be) waiting.
struct LaterFlag
{
    std::atomic<bool> value{false};
    std::thread thread;
    explicit LaterFlag(int milliseconds)
        : thread([this, milliseconds] {
              std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
              value = true;
          })
    {
    }
    ~LaterFlag() { thread.join(); }
};

} // namespace

TEST_F(LockAndCancelTest, ALockedRowStopsTheWriteAfterTheLimitNamingTheTable)
{
    holdRow();
    data::LockTimeoutTransaction write(m_db->db(), 1);
    try {
        write.execute("DESCON", "UPDATE DESCON SET DT_INSERIR = ?", {QDate(2014, 1, 1)});
        ADD_FAILURE() << "the locked row was written";
    } catch (const data::RowLockedError &e) {
        EXPECT_EQ(e.table(), "DESCON");
        EXPECT_EQ(e.message(), data::LockTimeoutTransaction::lockedText("DESCON", 1));
        EXPECT_TRUE(e.message().contains("outro usuário"));
    }
    m_other->database().rollback();
    EXPECT_EQ(stamped(), "2013-05-05"); // nothing of the failed write stayed

    // Free rows are written, with the value bound.
    data::LockTimeoutTransaction again(m_db->db(), 1);
    again.execute("DESCON", "UPDATE DESCON SET DT_INSERIR = ? WHERE ID = ?",
                  {QDate(2014, 1, 1), 1});
    again.commit();
    EXPECT_EQ(stamped(), "2014-01-01");
}

// Cancelling while the write waits for the row stops it before the limit: the cancelled error,
// not the lock error, comes back.
TEST_F(LockAndCancelTest, CancelStopsTheWaitForALockedRow)
{
    holdRow();
    LaterFlag cancel(300);
    data::StatementCanceller canceller(
        m_db->db(), [&cancel] { return cancel.value.load(); }, 50);
    data::LockTimeoutTransaction write(m_db->db(), 300);
    EXPECT_THROW(write.execute("DESCON", "UPDATE DESCON SET DT_INSERIR = CURRENT_DATE"),
                 data::StatementCancelledError);
    EXPECT_TRUE(canceller.fired());
}

// The request came between two statements (Ctrl+C just before the January stamping, while
// another user holds a row): the write that starts afterwards still stops at once, not at its
// lock limit.
TEST_F(LockAndCancelTest, ACancelRequestedBeforeTheWaitStillStopsIt)
{
    holdRow();
    data::StatementCanceller canceller(
        m_db->db(), [] { return true; }, 20);
    for (int i = 0; i < 500 && !canceller.fired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(canceller.fired());
    QElapsedTimer clock;
    clock.start();
    try {
        data::LockTimeoutTransaction write(m_db->db(), 60);
        write.execute("DESCON", "UPDATE DESCON SET DT_INSERIR = CURRENT_DATE");
        ADD_FAILURE() << "the held row was written";
    } catch (const data::RowLockedError &) {
        ADD_FAILURE() << "the write waited for the lock limit instead of the cancel";
    } catch (const data::DatabaseError &) {
    }
    EXPECT_LT(clock.elapsed(), 30000);
}

// A query that would run for minutes stops when the condition turns true, and the connection
// works normally afterwards.
TEST_F(LockAndCancelTest, CancelStopsALongQueryAndLeavesTheConnectionClean)
{
    {
        LaterFlag cancel(300);
        data::StatementCanceller canceller(
            m_db->db(), [&cancel] { return cancel.value.load(); }, 50);
        QSqlQuery q(m_db->db());
        // The count is made when the row is fetched.
        EXPECT_FALSE(q.exec("SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, "
                            "RDB$TYPES D") &&
                     q.next());
        EXPECT_TRUE(canceller.fired());
    }
    QSqlQuery after(m_db->db());
    EXPECT_TRUE(after.exec("SELECT COUNT(*) FROM DESCON") && after.next());
    EXPECT_EQ(after.value(0).toInt(), 1);
}

// A cancel sent while nothing ran does not fail the next, unrelated statement.
TEST_F(LockAndCancelTest, ACancelThatFoundNoStatementIsCleared)
{
    {
        data::StatementCanceller canceller(
            m_db->db(), [] { return true; }, 10);
        for (int i = 0; i < 500 && !canceller.fired(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(canceller.fired());
    }
    EXPECT_EQ(m_db->rows("SELECT ID FROM DESCON"), QStringList{"1"});
}

// The driver's own transactions wait for a held row without limit; each write of the gateway
// is cut at the limit instead, and the table is named.
class WriteLimitTest : public LockAndCancelTest
{
protected:
    void SetUp() override
    {
        LockAndCancelTest::SetUp();
        data::WriteWatch::setLimitSeconds(1);
    }
    void TearDown() override
    {
        data::WriteWatch::setLimitSeconds(5);
        LockAndCancelTest::TearDown();
    }
};

TEST(WriteWatch, FindsTheTableAWriteChanges)
{
    const struct
    {
        const char *sql;
        const char *table;
    } cases[] = {
        {"UPDATE DESCON SET ID = 1", "DESCON"},
        {"  update descon set id = 1", "DESCON"},
        {"INSERT INTO SAGRES_CONCILIA (ID) VALUES (1)", "SAGRES_CONCILIA"},
        {"DELETE FROM \"Tabela Livre\" WHERE ID = 1", "Tabela Livre"},
        {"UPDATE OR INSERT INTO TCEPI_ORDENADOR (ID) VALUES (1)", "TCEPI_ORDENADOR"},
        {"MERGE INTO TABCATEC T USING RDB$DATABASE ON 1 = 0", "TABCATEC"},
        {"/* marca */ DELETE FROM SAGRES_FORNECEDOR", "SAGRES_FORNECEDOR"},
        {"SELECT * FROM DESCON", ""},
        {"SELECT GEN_ID(GEN_SAGRES_CONCILIA_ID, 0) FROM RDB$DATABASE", ""},
        {"SAVEPOINT ZOLT_GUARD_1", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(data::WriteWatch::writtenTable(QString::fromUtf8(c.sql)), c.table) << c.sql;
}

// A guarded write that meets the held row stops after the limit with the table's name; what the
// transaction wrote before is undone, and the connection serves the next statement.
TEST_F(WriteLimitTest, AWriteOnAHeldRowStopsAtTheLimitAndUndoesTheTransaction)
{
    holdRow();
    QElapsedTimer clock;
    clock.start();
    try {
        data::TransactionGuard guard(m_db->db());
        data::SqlGateway::run(m_db->db(), "gravar", "INSERT INTO DESCON VALUES (2, NULL)");
        data::SqlGateway::run(m_db->db(), "gravar", "UPDATE DESCON SET DT_INSERIR = NULL");
        guard.commit();
        ADD_FAILURE() << "the held row was written";
    } catch (const data::RowLockedError &e) {
        EXPECT_EQ(e.table(), "DESCON");
        EXPECT_EQ(e.message(), data::LockTimeoutTransaction::lockedText("DESCON", 1));
    }
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 4000);
    m_other->database().rollback();
    EXPECT_EQ(m_db->rows("SELECT ID FROM DESCON"), QStringList{"1"});

    // Writes that find their rows free are not cut.
    data::TransactionGuard guard(m_db->db());
    data::SqlGateway::run(m_db->db(), "gravar", "UPDATE DESCON SET DT_INSERIR = ?",
                          {QDate(2014, 1, 1)});
    guard.commit();
    EXPECT_EQ(stamped(), "2014-01-01");
}

// A window's save: the refused change stays pending with the user's values, and the user is
// told which table another user holds.
TEST_F(WriteLimitTest, ASaveOnAHeldRowIsRefusedWithTheTableAndKeepsTheChange)
{
    data::DataSet ds;
    ds.setUpdateTable("DESCON", {"ID"});
    ds.open(m_db->db(), "SELECT ID, DT_INSERIR FROM DESCON");
    ASSERT_EQ(ds.rowCount(), 1);
    ds.setValue(0, "DT_INSERIR", QDate(2015, 2, 2));
    holdRow();
    const auto refused = ds.applyUpdates();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errors.value(0).message,
              data::LockTimeoutTransaction::lockedText("DESCON", 1));
    EXPECT_TRUE(ds.hasPendingChanges());

    m_other->database().rollback();
    const auto saved = ds.applyUpdates();
    EXPECT_TRUE(saved.ok());
    EXPECT_EQ(stamped(), "2015-02-02");
}
