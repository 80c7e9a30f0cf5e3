/*
 * Checks how SqlScript::split cuts a script into statements and how DatabaseLocation reads a
 * connection string. split returns statements carrying their text and the line they start on.
 * Terminators inside quoted strings and comments don't split, and SET TERM changes the terminator.
 * DatabaseLocation tells a host-qualified location from a local path, including a Windows drive
 * letter.
 */
#include "data/SqlScript.h"
#include "data/DatabaseLocation.h"

#include <gtest/gtest.h>

using zolt::data::DatabaseLocation;
using zolt::data::SqlScript;

namespace {
// Keeps only the statement texts, so the comparisons ignore line numbers.
QStringList texts(const QString &script)
{
    QStringList out;
    for (const auto &statement : SqlScript::split(script))
        out << statement.text;
    return out;
}
} // namespace

TEST(SqlScript, SplitsOnTerminatorOutsideStringsAndComments)
{
    const QString script = QStringLiteral("CREATE TABLE A (X VARCHAR(5));\n"
                                          "-- a comment; with a semicolon\n"
                                          "INSERT INTO A VALUES ('a;b''c');\n"
                                          "/* block; comment */ INSERT INTO \"A\" VALUES ('x');\n");
    // Each text loses its trailing terminator. The line comment disappears, and so does the block
    // comment before the third insert. The doubled quote in 'a;b''c' stays as written.
    EXPECT_EQ(texts(script), QStringList({QStringLiteral("CREATE TABLE A (X VARCHAR(5))"),
                                          QStringLiteral("INSERT INTO A VALUES ('a;b''c')"),
                                          QStringLiteral("INSERT INTO \"A\" VALUES ('x')")}));
}

TEST(SqlScript, SetTermKeepsProcedureBodiesWhole)
{
    const QString script = QStringLiteral("SET TERM ^ ;\n"
                                          "CREATE PROCEDURE P RETURNS (N INTEGER) AS\n"
                                          "BEGIN N = 1; SUSPEND; END^\n"
                                          "SET TERM ; ^\n"
                                          "COMMIT;\n");
    const auto statements = SqlScript::split(script);
    // Only two statements come out, since the SET TERM lines are not statements. The semicolons
    // inside the body don't split it, because ^ is the terminator there.
    ASSERT_EQ(statements.size(), 2);
    EXPECT_TRUE(statements[0].text.endsWith(QStringLiteral("SUSPEND; END")));
    EXPECT_EQ(statements[0].line, 2);
    EXPECT_EQ(statements[1].text, QStringLiteral("COMMIT"));
    EXPECT_EQ(statements[1].line, 5);
}

TEST(DatabaseLocation, TellsServerFromFileAndDrive)
{
    struct Case
    {
        QString text;
        bool server;
        QString host;
        QString path;
    };
    // A single letter before the colon is a drive, not a host, so C:\... is a local file.
    // "srv/3051" stays whole as the host, port included.
    const Case cases[] = {
        {QStringLiteral("/dados/ZOLT2016.FDB"), false, {}, QStringLiteral("/dados/ZOLT2016.FDB")},
        {QStringLiteral("C:\\ZOLT_8\\ARQ2016\\ZOLT2016.FDB"),
         false,
         {},
         QStringLiteral("C:\\ZOLT_8\\ARQ2016\\ZOLT2016.FDB")},
        {QStringLiteral("srv:/dados/ZOLT2016.FDB"), true, QStringLiteral("srv"),
         QStringLiteral("/dados/ZOLT2016.FDB")},
        {QStringLiteral("srv/3051:C:\\X.FDB"), true, QStringLiteral("srv/3051"),
         QStringLiteral("C:\\X.FDB")},
    };
    for (const auto &c : cases) {
        const DatabaseLocation location(c.text);
        EXPECT_EQ(location.isServer(), c.server) << c.text.toStdString();
        EXPECT_EQ(location.host(), c.host) << c.text.toStdString();
        EXPECT_EQ(location.filePath(), c.path) << c.text.toStdString();
        // Whatever the parse, connectionString gives back the text exactly as it was given.
        EXPECT_EQ(location.connectionString(), c.text);
    }
}
