// The run's set-up shared by the window and the command-line tool: the exercise year and an
// entity's inputs, on a small suite database.
#include "sagres/RunSetup.h"
#include "data/DatabaseCreator.h"
#include "data/FirebirdConnection.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using sagres::RunSetup;
using test::FirebirdTestTarget;

namespace {

class RunSetupDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        const QString script = m_dir.filePath(QStringLiteral("t.sql"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CREATE TABLE CADCLI (MEXER CHAR(4));\n"
                   "CREATE TABLE TABEMPRESA (EMPRESA INTEGER NOT NULL PRIMARY KEY,\n"
                   "  NOME VARCHAR(60), CODAUDESP INTEGER, TIPO CHAR(1));\n"
                   "INSERT INTO TABEMPRESA VALUES (1, 'PREFEITURA', 201034, '1');\n"
                   "INSERT INTO TABEMPRESA VALUES (2, 'CAMARA', 0, '2');\n"
                   "INSERT INTO TABEMPRESA VALUES (3, 'FUNDO', NULL, '3');\n");
        file.close();
        const auto location = FirebirdTestTarget::location(m_dir.filePath(QStringLiteral("s.fdb")));
        data::DatabaseCreator(FirebirdTestTarget::credentials()).create(location, {script});
        m_connection =
            std::make_unique<data::FirebirdConnection>(location, FirebirdTestTarget::credentials());
        m_connection->open();
    }

    QSqlDatabase db() const { return m_connection->database(); }

    test::TempDir m_dir;
    std::unique_ptr<data::FirebirdConnection> m_connection;
};

} // namespace

TEST_F(RunSetupDatabase, YearIsTheSuitesOwnElseZoltIni)
{
    EXPECT_EQ(RunSetup::exerciseYear(db(), QStringLiteral("2016")), QStringLiteral("2016"));
    QSqlQuery(db()).exec(QStringLiteral("INSERT INTO CADCLI VALUES ('2015')"));
    EXPECT_EQ(RunSetup::exerciseYear(db(), QStringLiteral("2016")), QStringLiteral("2015"));
    EXPECT_EQ(RunSetup::suiteFileName(QStringLiteral("2016")), QStringLiteral("ZOLT2016.FDB"));
}

TEST_F(RunSetupDatabase, EntityGivesNameUnitAndConsolidation)
{
    const struct
    {
        int empresa;
        const char *unit;
        bool warnNoUnit;
        bool consolidated;
    } cases[] = {
        {1, "201034", false, true}, // the city hall: its court code, consolidated
        {2, "999", true, false},    // court code 0 is no code: the current unit stays, warned
        {3, "999", true, false},
    };
    for (const auto &c : cases) {
        const auto inputs = RunSetup::entity(db(), c.empresa, QStringLiteral("999"));
        ASSERT_TRUE(inputs.has_value()) << c.empresa;
        EXPECT_EQ(inputs->entity, QString::number(c.empresa));
        EXPECT_EQ(inputs->unit, QString::fromLatin1(c.unit)) << c.empresa;
        EXPECT_EQ(inputs->warnNoUnit, c.warnNoUnit) << c.empresa;
        EXPECT_EQ(inputs->consolidated, c.consolidated) << c.empresa;
    }
    EXPECT_EQ(RunSetup::entity(db(), 1)->name, QStringLiteral("PREFEITURA"));
    EXPECT_FALSE(RunSetup::entity(db(), 42).has_value());
}
