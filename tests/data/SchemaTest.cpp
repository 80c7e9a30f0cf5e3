/*
 * Exercises DatabaseCreator against the configured Firebird target: creating a database from a
 * script that switches statement terminators and then filling it through a callback, reporting a
 * failing script by file and line while leaving no file behind, and refusing an existing file or a
 * missing folder. Each test first calls ZOLT_REQUIRE_FIREBIRD_TARGET and works inside its own
 * TempDir, so created files disappear with it.
 */
#include "data/DatabaseCreator.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QFile>
#include <QSqlQuery>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace zolt;
using test::FirebirdTestTarget;

namespace {

// Writes the script as UTF-8 and returns its path for creator.create; the QFile is closed when it
// goes out of scope, before the creator reads it.
QString writeScript(const test::TempDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// Turns the DatabaseError thrown by open() into false, so a test can assert that no usable
// database remains.
bool databaseOpens(const data::DatabaseLocation &location)
{
    data::FirebirdConnection connection(location, FirebirdTestTarget::credentials());
    try {
        connection.open();
        return true;
    } catch (const data::DatabaseError &) {
        return false;
    }
}

} // namespace

TEST(DatabaseCreation, CreatesFromScriptAndKeepsWin1252Text)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    test::TempDir dir;
    // SET TERM switches the terminator to '^' so the procedure body, which contains semicolons,
    // reaches the engine as one statement, and the second SET TERM switches back.
    const QString script =
        writeScript(dir, QStringLiteral("s.sql"),
                    QStringLiteral("CREATE TABLE CIDADE (NOME VARCHAR(20));\n"
                                   "SET TERM ^ ;\n"
                                   "CREATE PROCEDURE CONTA RETURNS (N INTEGER) AS\n"
                                   "BEGIN SELECT COUNT(*) FROM CIDADE INTO :N; SUSPEND; END^\n"
                                   "SET TERM ; ^\n"));
    const auto location = FirebirdTestTarget::location(dir.filePath(QStringLiteral("a.fdb")));
    data::DatabaseCreator creator(FirebirdTestTarget::credentials());
    // The callback inserts into CIDADE, so it can only work once the script has created the table.
    creator.create(location, {script}, [](QSqlDatabase &db) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO CIDADE (NOME) VALUES (?)"));
        insert.addBindValue(QStringLiteral("SÃO JOÃO DO PIAUÍ"));
        ASSERT_TRUE(insert.exec());
    });

    data::FirebirdConnection connection(location, FirebirdTestTarget::credentials());
    connection.open();
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT NOME, OCTET_LENGTH(NOME), "
                                          "(SELECT N FROM CONTA) FROM CIDADE")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("SÃO JOÃO DO PIAUÍ"));
    // "SÃO JOÃO DO PIAUÍ" has 17 characters, three of them accented; in WIN1252 that is 17 bytes,
    // whereas UTF-8 would need 20.
    EXPECT_EQ(query.value(1).toInt(), 17) << "stored as one byte a letter (WIN1252)";
    // CONTA counts the single inserted row, which shows the procedure was created and runs.
    EXPECT_EQ(query.value(2).toInt(), 1);
    QSqlQuery charset(connection.database());
    ASSERT_TRUE(
        charset.exec(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")));
    ASSERT_TRUE(charset.next());
    EXPECT_EQ(charset.value(0).toString(), QStringLiteral("WIN1252"));
}

TEST(DatabaseCreation, FailedScriptLeavesNothingAndNamesTheLine)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    test::TempDir dir;
    const QString script = writeScript(
        dir, QStringLiteral("broken.sql"),
        QStringLiteral("CREATE TABLE A (X INTEGER);\n\nCREATE TABLE B (Y NOSUCHTYPE);\n"));
    const QString file = dir.filePath(QStringLiteral("b.fdb"));
    const auto location = FirebirdTestTarget::location(file);
    data::DatabaseCreator creator(FirebirdTestTarget::credentials());
    try {
        creator.create(location, {script});
        FAIL() << "a broken script must not create a database";
    } catch (const data::DatabaseError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("broken.sql\", linha 3")))
            << error.message().toStdString();
    }
    // After the failure neither the file nor a reachable database may remain.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(databaseOpens(location));
}

TEST(DatabaseCreation, RefusesAnExistingFileAndAMissingFolder)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    // On a server target the path would be checked on the server, so only embedded targets run
    // this.
    if (FirebirdTestTarget::isServer())
        GTEST_SKIP() << "the file checks are made on this machine, for embedded databases";
    test::TempDir dir;
    const QString existing = dir.filePath(QStringLiteral("x.fdb"));
    // Creates an empty file so the creator meets an existing path.
    QFile(existing).open(QIODevice::WriteOnly);
    data::DatabaseCreator creator(FirebirdTestTarget::credentials());
    EXPECT_THROW(creator.create(data::DatabaseLocation::embedded(existing), {}),
                 data::DatabaseError);
    EXPECT_TRUE(QFile::exists(existing)) << "an existing file is never dropped";
    EXPECT_THROW(creator.create(data::DatabaseLocation::embedded(
                                    dir.filePath(QStringLiteral("no/such/dir/y.fdb"))),
                                {}),
                 data::DatabaseError);
}
