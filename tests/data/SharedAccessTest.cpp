/*
 * Builds the suite and plan databases under a temporary folder in the ARQ2016 and TABDEF
 * subfolders, writes a ZOLT.INI there naming the year 2016 and that folder as base path, and keeps
 * an embedded connection open after writing a row. It then runs the command-line tool's "config"
 * command with ZOLT_HOME pointing at the folder and expects it to report that ZOLT2016.FDB opens.
 * Finally the held connection must still read its row, showing both processes used the file at
 * once.
 */
#include "data/DatabaseCreator.h"
#include "data/FirebirdConnection.h"
#include "data/SchemaScripts.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace zolt;

// The desktop program keeps the year's database open while the command-line tool (or the
// suite's main module) works on the same file: both must get in.
TEST(SharedAccess, AnotherProcessOpensTheDatabaseThisOneHolds)
{
    test::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ARQ2016")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("TABDEF")));
    // Default Credentials are used for the embedded databases here.
    const data::DatabaseCreator creator{data::Credentials{}};
    const auto suite =
        data::DatabaseLocation::embedded(dir.filePath(QStringLiteral("ARQ2016/ZOLT2016.FDB")));
    creator.create(suite, data::SchemaScripts::suite());
    creator.create(
        data::DatabaseLocation::embedded(dir.filePath(QStringLiteral("TABDEF/TCE_PCASP.FDB"))),
        data::SchemaScripts::plan());
    QFile ini(dir.filePath(QStringLiteral("ZOLT.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The INI lines use CRLF and the base path ends with a slash.
    ini.write(QStringLiteral("[ZOLT]\r\nAno=2016\r\nCaminho_Base_Dados=%1/\r\n")
                  .arg(dir.path())
                  .toUtf8());
    ini.close();

    data::FirebirdConnection held(suite, data::Credentials{});
    held.open();
    QSqlQuery write(held.database());
    ASSERT_TRUE(
        write.exec(QStringLiteral("INSERT INTO CADCLI (MEXER, EST) VALUES ('2016', 'PI')")));

    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOLT_HOME"), dir.path());
    cli.setProcessEnvironment(env);
    // ZOLT_CLI_PATH comes from the build as the tool's path; the tool runs while this process
    // still holds the database.
    cli.start(QStringLiteral(ZOLT_CLI_PATH), {QStringLiteral("config")});
    // Allows up to 60 seconds before counting the run as failed.
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString output = QString::fromUtf8(cli.readAllStandardOutput());
    // On failure both output streams are printed to show what the tool reported.
    EXPECT_TRUE(output.contains(QStringLiteral("banco.ZOLT2016.FDB.abre: sim")))
        << output.toStdString() << cli.readAllStandardError().toStdString();

    // And this process still works on it afterwards.
    QSqlQuery read(held.database());
    // One row: the CADCLI insert made through the held connection before the tool ran.
    ASSERT_TRUE(read.exec(QStringLiteral("SELECT COUNT(*) FROM CADCLI")));
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toInt(), 1);
}
