#include "sagres/GenerationRun.h"

#include "data/FirebirdConnection.h"
#include "data/LockTimeoutTransaction.h"
#include "sagres/GenerationFixture.h"
#include "sagres/RunMonitor.h"
#include "shell/ScriptedPrompter.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"
#include "util/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace zolt;
using namespace zolt::sagres;
using Status = GenerationResult::Status;
using util::AtomicFileWriter;

namespace {

const QStringList kEndLines = {
    "Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!",
    "Arquivos Gerados Com Sucesso!", "Nenhum Arquivo para Ser Exportado!"};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A January run of the fixture (it logs problems and writes the auxiliary registers), facing
// an unlucky machine: a full disk, a row held by another user, a cancel while it waits.
class GenerationFaultsTest : public ::testing::Test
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
        env.lockTimeoutSeconds = 1;
        inputs.month = QStringLiteral("01");
        inputs.entityName = QStringLiteral("PREFEITURA MUNICIPAL");
    }
    void TearDown() override { AtomicFileWriter::setFaultForTesting(std::nullopt); }

    GenerationResult generate()
    {
        m_run = std::make_unique<GenerationRun>(env, prompter, monitor);
        return m_run->run(inputs);
    }
    QString document() const { return m_work.filePath("out/1/CadastrosAuxiliares.xml"); }
    QString parameters() const { return m_work.filePath("data/TCEPIPARAM.ini"); }
    QString log() const { return m_work.filePath("program/LOG_ERROS.XML"); }
    bool endLineShown() const
    {
        for (const QString &text : prompter.texts())
            if (kEndLines.contains(text))
                return true;
        return false;
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
    test::TempDir m_work;
    GenerationEnvironment env;
    GenerationInputs inputs;
    shell::ScriptedPrompter prompter;
    RunMonitor monitor;
    std::unique_ptr<GenerationRun> m_run;
};

std::unique_ptr<test::CreatedDatabase> GenerationFaultsTest::s_suite;

} // namespace

// The disk fills up while the run writes one of its files: the run fails with "disco cheio"
// and the file's path, the file keeps what it held before, and no end line claims output.
TEST_F(GenerationFaultsTest, AFullDiskFailsTheRunAndKeepsTheOldFile)
{
    const struct
    {
        const char *file;
        int spared; // earlier writes of the same file that succeed
        QString path;
    } cases[] = {
        {"TCEPIPARAM.ini", 0, parameters()},
        {"CadastrosAuxiliares.xml", 0, document()},
        // The emptied log of the run's start is written; the log with the problems is not.
        {"LOG_ERROS.XML", 1, log()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QDir().mkpath(m_work.filePath("out/1"));
        const QString &path = c.path;
        AtomicFileWriter::writeFile(path, "old");
        prompter.clear();
        AtomicFileWriter::setFaultForTesting(
            AtomicFileWriter::Fault{AtomicFileWriter::FaultStage::Write, 10, ENOSPC,
                                    QString::fromLatin1(c.file), c.spared});
        const GenerationResult result = generate();
        AtomicFileWriter::setFaultForTesting(std::nullopt);
        EXPECT_EQ(result.status, Status::Failure);
        EXPECT_EQ(result.failureMessage, AtomicFileWriter::failureText(path, ENOSPC));
        EXPECT_TRUE(result.failureMessage.contains("disco cheio"));
        EXPECT_FALSE(endLineShown()) << prompter.texts().join('|').toStdString();
        if (QString::fromLatin1(c.file) == "LOG_ERROS.XML")
            EXPECT_FALSE(result.errorLogSaved);
        else
            EXPECT_EQ(contents(path), "old");
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Hidden | QDir::Files).filter(".tmp"),
                  QStringList());
    }
}

// Another user holds an uncommitted change to a register the January stamping writes: the run
// waits its limit, then stops with a message that names the table; nothing of the stamping
// stays and no document is written.
TEST_F(GenerationFaultsTest, ARowHeldByAnotherUserStopsTheRunNamingTheTable)
{
    s_suite->exec({"UPDATE DESDIS SET DT_INSERIR = '2013-06-06'"});
    data::FirebirdConnection other(s_suite->location(), test::FirebirdTestTarget::credentials());
    other.open();
    ASSERT_TRUE(other.database().transaction());
    QSqlQuery hold(other.database());
    ASSERT_TRUE(hold.exec("UPDATE DESCON SET DT_INSERIR = NULL"));

    const GenerationResult result = generate();
    other.database().rollback();
    EXPECT_EQ(result.status, Status::Failure);
    EXPECT_EQ(result.failureMessage, data::LockTimeoutTransaction::lockedText("DESCON", 1));
    EXPECT_FALSE(endLineShown());
    EXPECT_FALSE(QFile::exists(document()));
    EXPECT_EQ(s_suite->rows("SELECT DISTINCT DT_INSERIR FROM DESDIS"), QStringList{"2013-06-06"});
}

// "Cancelar" (or Ctrl+C) while the stamping waits for the row: the run stops at once as
// cancelled, long before the wait's limit, and nothing is reported as generated.
TEST_F(GenerationFaultsTest, CancelIsSeenWhileWaitingForARow)
{
    env.lockTimeoutSeconds = 300;
    data::FirebirdConnection other(s_suite->location(), test::FirebirdTestTarget::credentials());
    other.open();
    ASSERT_TRUE(other.database().transaction());
    QSqlQuery hold(other.database());
    ASSERT_TRUE(hold.exec("UPDATE TABUNIDADE SET DT_INSERIR = NULL"));

    m_run = std::make_unique<GenerationRun>(env, prompter, monitor);
    std::thread user([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        m_run->cancel();
    });
    const GenerationResult result = m_run->run(inputs);
    user.join();
    other.database().rollback();
    EXPECT_EQ(result.status, Status::Cancelled);
    EXPECT_TRUE(prompter.texts().contains("Operação Cancelada pelo Usuário!"));
    EXPECT_FALSE(prompter.texts().contains("Arquivos Gerados Com Sucesso!"));
    EXPECT_FALSE(prompter.texts().contains(
        "Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    EXPECT_FALSE(QFile::exists(document()));
    // The connection is fit for the next run.
    EXPECT_EQ(s_suite->rows("SELECT COUNT(*) FROM RDB$DATABASE"), QStringList{"1"});
}
