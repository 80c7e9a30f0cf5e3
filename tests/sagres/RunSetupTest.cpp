// The run's set-up shared by the window and the command-line tool: the exercise year and an
// entity's inputs, on a small suite database.
#include "sagres/RunSetup.h"
#include "support/CreatedDatabase.h"
#include "support/FirebirdTestTarget.h"

#include <QSqlQuery>

#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using sagres::RunSetup;
using test::FirebirdTestTarget;

namespace {

// The smallest schema RunSetup reads from. CADCLI starts empty so that the year falls back to the
// argument. The three TABEMPRESA rows cover a real court code, a zero code and a NULL one.
const char *const kTables = "CREATE TABLE CADCLI (MEXER CHAR(4));\n"
                            "CREATE TABLE TABEMPRESA (EMPRESA INTEGER NOT NULL PRIMARY KEY,\n"
                            "  NOME VARCHAR(60), CODAUDESP INTEGER, TIPO CHAR(1));\n"
                            "INSERT INTO TABEMPRESA VALUES (1, 'PREFEITURA', 201034, '1');\n"
                            "INSERT INTO TABEMPRESA VALUES (2, 'CAMARA', 0, '2');\n"
                            "INSERT INTO TABEMPRESA VALUES (3, 'FUNDO', NULL, '3');\n";

// Each test gets its own freshly created database built from kTables, reached through db().
class RunSetupDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, before any database is created for the test.
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        m_database = std::make_unique<test::CreatedDatabase>(
            QStringLiteral("s.fdb"), QStringList{},
            test::CreatedDatabase::fixture(kTables, QStringLiteral("tabelas")));
    }

    QSqlDatabase db() const { return m_database->db(); }

    std::unique_ptr<test::CreatedDatabase> m_database;
};

} // namespace

TEST_F(RunSetupDatabase, YearIsTheSuitesOwnElseZoltIni)
{
    // With CADCLI empty, the year given by the caller is returned unchanged.
    EXPECT_EQ(RunSetup::exerciseYear(db(), QStringLiteral("2016")), QStringLiteral("2016"));
    // Once CADCLI holds '2015', that value is returned instead of the '2016' passed in.
    QSqlQuery(db()).exec(QStringLiteral("INSERT INTO CADCLI VALUES ('2015')"));
    EXPECT_EQ(RunSetup::exerciseYear(db(), QStringLiteral("2016")), QStringLiteral("2015"));
}

TEST_F(RunSetupDatabase, EntityGivesNameUnitAndConsolidation)
{
    // Each case gives the entity number, the unit expected back, whether a missing-unit warning is
    // raised, and whether the entity is consolidated.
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
        // "999" is the current unit. Entities 2 (code 0) and 3 (code NULL) get it back with a
        // warning, while entity 1 gets its own code 201034.
        const auto inputs = RunSetup::entity(db(), c.empresa, QStringLiteral("999"));
        ASSERT_TRUE(inputs.has_value()) << c.empresa;
        EXPECT_EQ(inputs->entity, QString::number(c.empresa));
        EXPECT_EQ(inputs->unit, QString::fromLatin1(c.unit)) << c.empresa;
        EXPECT_EQ(inputs->warnNoUnit, c.warnNoUnit) << c.empresa;
        EXPECT_EQ(inputs->consolidated, c.consolidated) << c.empresa;
    }
    // Here the two-argument form is called, so the current unit takes its default.
    EXPECT_EQ(RunSetup::entity(db(), 1)->name, QStringLiteral("PREFEITURA"));
    // An entity number missing from TABEMPRESA gives an empty optional rather than default inputs.
    EXPECT_FALSE(RunSetup::entity(db(), 42).has_value());
}
