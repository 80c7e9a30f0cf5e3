#include "data/RunSnapshot.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/TransactionGuard.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

const char *const kData = R"(
CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20));
)";

int count(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM T")));
    return q.next() ? q.value(0).toInt() : -1;
}

void insert(const QSqlDatabase &db, int id)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (%1, 'X')").arg(id)));
}

} // namespace

// The reads of a snapshot ignore what others commit meanwhile; the run's own guarded writes
// inside it are seen by its reads, undone when their guard rolls back, and kept when it ends.
TEST(RunSnapshot, ReadsOneViewAndKeepsItsGuardedWrites)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    test::CreatedDatabase db(QStringLiteral("snapshot.fdb"), {},
                             test::CreatedDatabase::fixture(kData, QStringLiteral("tabela")));
    data::FirebirdConnection run(db.location(), test::FirebirdTestTarget::credentials());
    data::FirebirdConnection other(db.location(), test::FirebirdTestTarget::credentials());
    run.open();
    other.open();

    data::RunSnapshot snapshot(run.database());
    EXPECT_TRUE(data::RunSnapshot::isOpenOn(run.name()));
    EXPECT_EQ(count(run.database()), 0);
    insert(other.database(), 1); // another user, committed at once
    EXPECT_EQ(count(run.database()), 0);

    {
        data::TransactionGuard kept(run.database());
        insert(run.database(), 2);
        kept.commit();
    }
    {
        data::TransactionGuard undone(run.database());
        insert(run.database(), 3);
        EXPECT_EQ(count(run.database()), 2);
    }
    EXPECT_EQ(count(run.database()), 1);
    EXPECT_EQ(count(other.database()), 1); // the run's write is not committed yet

    snapshot.end();
    EXPECT_FALSE(data::RunSnapshot::isOpenOn(run.name()));
    EXPECT_EQ(count(run.database()), 2);
    EXPECT_EQ(count(other.database()), 2);
    // Outside a snapshot the guard is a transaction of its own again.
    data::TransactionGuard plain(run.database());
    insert(run.database(), 4);
    plain.commit();
    EXPECT_EQ(count(other.database()), 3);
}
