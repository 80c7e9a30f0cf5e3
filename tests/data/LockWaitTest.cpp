// A database that another process holds while it is stopped: the engine would wait for it
// without limit. Opening it must end within seconds with a clear message, and once the holder
// is killed the database opens again (the engine clears a dead process's locks).
#include "data/AttachProbe.h"
#include "data/DatabaseCreator.h"
#include "data/DatabaseError.h"
#include "data/DatabaseLockedError.h"
#include "data/FirebirdConnection.h"
#include "data/Tdm.h"
#include "data/TdmFatalError.h"
#include "shell/config/DatabaseFileTest.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <csignal>

using namespace zolt;

namespace {

const char *const holdVariable = "ZOLT_TEST_HOLD_DATABASE";

void writeRows(const data::DatabaseLocation &location)
{
    data::FirebirdConnection connection(location, data::Credentials{});
    connection.open();
    QSqlDatabase db = connection.database();
    ASSERT_TRUE(db.transaction());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE T SET N = N + 1")));
    query.finish();
    ASSERT_TRUE(db.commit());
}

} // namespace

// Run by the test below in a child process: opens the database, writes to it (its engine
// keeps the pages' locks) and stops itself with the database open.
TEST(AttachProbeHolder, HoldsTheDatabaseWhileStopped)
{
    const QString path = qEnvironmentVariable(holdVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "helper of LockWait.OpeningADatabaseAStoppedProcessHoldsEndsInSeconds";
    data::FirebirdConnection connection(data::DatabaseLocation::embedded(path),
                                        data::Credentials{});
    connection.open();
    QSqlDatabase db = connection.database();
    ASSERT_TRUE(db.transaction());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE T SET N = N + 1")));
    query.finish();
    ASSERT_TRUE(db.commit());
    QSqlQuery read(db);
    ASSERT_TRUE(read.exec(QStringLiteral("SELECT N FROM T")));
    read.next();
    std::fputs("holding\n", stdout);
    std::fflush(stdout);
    std::raise(SIGSTOP);
}

TEST(LockWait, OpeningADatabaseAStoppedProcessHoldsEndsInSeconds)
{
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("held.fdb"));
    const QString script = dir.filePath(QStringLiteral("t.sql"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CREATE TABLE T (N INTEGER);\nINSERT INTO T VALUES (1);\n");
    }
    const auto location = data::DatabaseLocation::embedded(path);
    data::DatabaseCreator(data::Credentials{}).create(location, {script});

    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(holdVariable), path);
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=AttachProbeHolder.*")});
    ASSERT_TRUE(holder.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("holding") && holder.waitForReadyRead(30000))
        out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("holding")) << out.constData();

    qputenv("ZOLT_LOCK_WAIT_SECONDS", "2");
    QElapsedTimer clock;
    clock.start();
    try {
        writeRows(location);
        ADD_FAILURE() << "the database opened although a stopped process holds it";
    } catch (const data::DatabaseError &error) {
        EXPECT_EQ(error.message(), data::AttachProbe::blockedMessage(location, 2));
    }
    EXPECT_LT(clock.elapsed(), 10000);
    // Testing whether the database opens passes the reason on: it is there, only held.
    EXPECT_THROW(config::DatabaseFileTest::opens(location, data::Credentials{}),
                 data::DatabaseLockedError);
    // The data module's start says why, instead of "database not found".
    data::Tdm tdm(
        [&location] {
            data::Tdm::Locations where;
            where.year = QStringLiteral("2016");
            where.suite = location;
            where.suiteFileOpens = [&location] {
                return config::DatabaseFileTest::opens(location, data::Credentials{});
            };
            return where;
        },
        data::Credentials{});
    try {
        tdm.DataModuleCreate();
        ADD_FAILURE() << "the data module started on a held database";
    } catch (const data::TdmFatalError &error) {
        EXPECT_EQ(error.text(), data::AttachProbe::blockedMessage(location, 2));
    }

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    qputenv("ZOLT_LOCK_WAIT_SECONDS", "20");
    EXPECT_NO_THROW(writeRows(location));
    qunsetenv("ZOLT_LOCK_WAIT_SECONDS");
}

TEST(LockWait, EngineRefusalOfAnotherInstanceBecomesAClearMessage)
{
    const auto location = data::DatabaseLocation::embedded(QStringLiteral("/x/y.fdb"));
    const QString refusal = QStringLiteral(
        "I/O error during \"lock\" operation for file \"/x/y.fdb\" Database already opened "
        "with engine instance, incompatible with current");
    EXPECT_TRUE(data::AttachProbe::lockMessage(location, refusal)
                    .contains(QStringLiteral("outra instância do Firebird")));
    EXPECT_TRUE(
        data::AttachProbe::lockMessage(location, QStringLiteral("table unknown")).isEmpty());
}
