#include "data/DatabaseError.h"
#include "sagres/SqlQueryRunner.h"

#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using sagres::LayoutQuery;
using sagres::RowCursor;
using sagres::SqlQueryRunner;

namespace {

// 1,000 numbered rows: several of the read-ahead batches.
class ReadAheadRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_db = std::make_unique<test::CreatedDatabase>(
            QStringLiteral("ahead.fdb"), QStringList{},
            test::CreatedDatabase::fixture(
                "CREATE TABLE LINHA (N INTEGER, VALOR NUMERIC(15,2));"
                "INSERT INTO LINHA WITH RECURSIVE R (N) AS (SELECT 1 FROM RDB$DATABASE UNION "
                "ALL SELECT N + 1 FROM R WHERE N < 1000) SELECT N, N / 100.00 FROM R;",
                QStringLiteral("linhas")));
    }

    static LayoutQuery lines(const char *order, int from = 1)
    {
        return {QStringLiteral("SELECT N, VALOR FROM LINHA WHERE N >= ? ORDER BY N ") +
                    QLatin1String(order),
                {from}};
    }

    static QStringList read(RowCursor &cursor, int limit = -1)
    {
        QStringList rows;
        QSqlRecord r;
        while (limit-- != 0 && cursor.next(r))
            rows << r.value(0).toString() + QLatin1Char('=') + r.value(1).toString();
        return rows;
    }

    std::unique_ptr<test::CreatedDatabase> m_db;
};

} // namespace

// Two statements read ahead side by side, with a lookup in between, give exactly the rows and
// order a plain read gives.
TEST_F(ReadAheadRunnerTest, RowsReadAheadAreThoseOfAPlainRead)
{
    SqlQueryRunner plain(m_db->db());
    const QStringList up = read(*plain.open(lines("ASC")));
    const QStringList down = read(*plain.open(lines("DESC")));
    ASSERT_EQ(up.size(), 1000);
    EXPECT_EQ(up.at(997), "998=9.98"); // exact amounts

    SqlQueryRunner runner(m_db->db());
    const auto a = runner.openAhead(lines("ASC"));
    const auto b = runner.openAhead(lines("DESC"));
    QStringList readUp, readDown;
    for (int round = 0; round < 40; ++round) {
        readUp += read(*a, 30);
        readDown += read(*b, 20);
        const auto lookup = runner.select(lines("ASC", 999));
        ASSERT_EQ(lookup.size(), 2);
    }
    readUp += read(*a);
    readDown += read(*b);
    EXPECT_EQ(readUp, up);
    EXPECT_EQ(readDown, down);
}

// A statement the engine refuses fails at its first row, and the runner goes on working; a
// cursor left before its end does not hold the next statement back.
TEST_F(ReadAheadRunnerTest, FailuresSurfaceAtTheFirstRowAndAnAbandonedCursorIsHarmless)
{
    SqlQueryRunner runner(m_db->db());
    const auto broken = runner.openAhead({QStringLiteral("SELECT NADA FROM LINHA"), {}});
    QSqlRecord r;
    EXPECT_THROW(broken->next(r), data::DatabaseError);
    {
        const auto left = runner.openAhead(lines("ASC"));
        EXPECT_EQ(read(*left, 300).size(), 300);
    }
    const auto after = runner.openAhead(lines("ASC", 998));
    EXPECT_EQ(read(*after), (QStringList{"998=9.98", "999=9.99", "1000=10"}));
    EXPECT_EQ(runner.select(lines("ASC", 1000)).size(), 1);
}
