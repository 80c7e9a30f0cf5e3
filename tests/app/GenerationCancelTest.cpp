#include "app/QtRunMonitor.h"
#include "data/FirebirdConnection.h"
#include "sagres/GenerationFixture.h"
#include "sagres/GenerationRun.h"
#include "shell/ScriptedPrompter.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;
using Status = GenerationResult::Status;

namespace {

// A January run of the fixture driven as the generation window drives it (its monitor keeps
// the window live), while another user holds a row the January stamping must change.
class GenerationCancelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_suite = test::CreatedDatabase::forSuite(
            QStringLiteral("suite.fdb"), data::SchemaScripts::suite(), test::generationFixture());
    }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        test::prepareGenerationRun(m_work.path(), s_suite->db(), env, inputs);
        env.namespaceBase = QStringLiteral("http://court.test");
        inputs.month = QStringLiteral("01");
        inputs.entityName = QStringLiteral("PREFEITURA MUNICIPAL");
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
    test::TempDir m_work;
    GenerationEnvironment env;
    GenerationInputs inputs;
    shell::ScriptedPrompter prompter;
    app::QtRunMonitor monitor{nullptr, nullptr, nullptr};
};

std::unique_ptr<test::CreatedDatabase> GenerationCancelTest::s_suite;

} // namespace

// The row stays held for longer than this test may run (its time limit is a minute); "Cancelar"
// clicked a moment after the run began is seen while the stamping waits inside the engine, and
// the run ends cancelled, with no document and the connection fit for the next run.
TEST_F(GenerationCancelTest, CancelarIsSeenWhileAStatementWaitsInTheEngine)
{
    env.lockTimeoutSeconds = 300;
    data::FirebirdConnection other(s_suite->location(), test::FirebirdTestTarget::credentials());
    other.open();
    ASSERT_TRUE(other.database().transaction());
    QSqlQuery hold(other.database());
    ASSERT_TRUE(hold.exec("UPDATE TABUNIDADE SET DT_INSERIR = NULL"));

    GenerationRun run(env, prompter, monitor);
    QTimer::singleShot(300, [&run] { run.cancel(); });
    const GenerationResult result = run.run(inputs);
    other.database().rollback();

    EXPECT_EQ(result.status, Status::Cancelled);
    EXPECT_TRUE(prompter.texts().contains("Operação Cancelada pelo Usuário!"))
        << prompter.texts().join('\n').toStdString();
    EXPECT_FALSE(prompter.texts().contains("Arquivos Gerados Com Sucesso!"));
    EXPECT_TRUE(QDir(m_work.filePath("out/1")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(s_suite->rows("SELECT COUNT(*) FROM RDB$DATABASE"), QStringList{"1"});
}
