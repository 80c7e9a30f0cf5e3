#include "sagres/GenerationWorker.h"

#include "PiauiEngineStub.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "sagres/GenerationFixture.h"
#include "sagres/GenerationRun.h"
#include "sagres/RunMonitor.h"
#include "shell/ScriptedPrompter.h"
#include "support/FirebirdTestTarget.h"
#include "support/TempDir.h"

#include <QDir>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace zolt;
using namespace zolt::sagres;
using Status = GenerationResult::Status;

namespace {

// Answers as the scripted prompter does and notes the threads it was called on.
class ThreadNotingPrompter : public shell::ScriptedPrompter
{
public:
    void message(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        threads << QThread::currentThread();
        ScriptedPrompter::message(text, title, icon);
    }
    bool ask(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        threads << QThread::currentThread();
        return ScriptedPrompter::ask(text, title, icon);
    }
    QList<QThread *> threads;
};

class GenerationWorkerTest : public ::testing::Test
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
        env.PCASP_OBJ = std::make_shared<test::PiauiEngineStub>(env.exerciseYear);
        env.namespaceBase = QStringLiteral("http://court.test");
        inputs.entityName = QStringLiteral("PREFEITURA MUNICIPAL");
    }

    // Opens the run's connection and notes the thread it was opened on.
    GenerationWorker::ConnectionOpener opener()
    {
        return [this] {
            openedOn = QThread::currentThread();
            auto connection = std::make_unique<data::FirebirdConnection>(
                s_suite->location(), test::FirebirdTestTarget::credentials());
            connection->open();
            return connection;
        };
    }

    QStringList filesIn(const char *month) const
    {
        return QDir(m_work.filePath(QStringLiteral("out/") + QLatin1String(month)))
            .entryList(QDir::Files);
    }

    static std::unique_ptr<test::CreatedDatabase> s_suite;
    test::TempDir m_work;
    GenerationEnvironment env;
    GenerationInputs inputs;
    ThreadNotingPrompter prompter;
    std::atomic<QThread *> openedOn{nullptr};
};

std::unique_ptr<test::CreatedDatabase> GenerationWorkerTest::s_suite;

} // namespace

// The run on its own thread and connection writes what the same run writes on the caller's
// thread, and reports the same status lines and end; every message reaches the driver's
// prompter on the driver's thread.
TEST_F(GenerationWorkerTest, ARunOnItsThreadReportsWhatTheSameRunReportsInPlace)
{
    inputs.month = QStringLiteral("02");
    RunMonitor quiet;
    shell::ScriptedPrompter inPlacePrompter;
    GenerationRun inPlace(env, inPlacePrompter, quiet);
    const GenerationResult expected = inPlace.run(inputs);
    const QStringList expectedFiles = filesIn("2");
    ASSERT_FALSE(expectedFiles.isEmpty());
    QDir(m_work.filePath(QStringLiteral("out/2"))).removeRecursively();

    GenerationWorker worker(env, opener(), prompter);
    int started = 0, documents = 0;
    QObject::connect(&worker, &GenerationWorker::runStarted,
                     [&](int layouts) { started = layouts; });
    QObject::connect(&worker, &GenerationWorker::documentFinished,
                     [&](bool sawCancel) { documents += sawCancel ? 0 : 1; });
    const GenerationResult result = worker.runAndWait(inputs);

    EXPECT_EQ(result.status, expected.status);
    EXPECT_EQ(result.endMessage, expected.endMessage);
    EXPECT_EQ(filesIn("2"), expectedFiles);
    EXPECT_EQ(prompter.texts(), inPlacePrompter.texts());
    EXPECT_EQ(started, 16);
    EXPECT_EQ(documents, 3);
    ASSERT_EQ(worker.statusList().lines().size(), inPlace.statusList().lines().size());
    for (qsizetype i = 0; i < worker.statusList().lines().size(); ++i) {
        EXPECT_EQ(worker.statusList().lines().at(i).element,
                  inPlace.statusList().lines().at(i).element);
        EXPECT_EQ(worker.statusList().lines().at(i).records,
                  inPlace.statusList().lines().at(i).records);
    }
    EXPECT_EQ(worker.errorLog().entries().size(), inPlace.errorLog().entries().size());
    EXPECT_NE(openedOn.load(), nullptr);
    EXPECT_NE(openedOn.load(), QThread::currentThread());
    ASSERT_FALSE(prompter.threads.isEmpty());
    for (QThread *thread : std::as_const(prompter.threads))
        EXPECT_EQ(thread, QThread::currentThread());
    EXPECT_FALSE(worker.isRunning());
}

// Another user holds a row the January stamping must change, for longer than this test may
// run (its time limit is a minute): "Cancelar" a moment after the start is seen while the
// stamping waits inside the engine, and the run ends cancelled, with no document.
TEST_F(GenerationWorkerTest, CancelIsSeenWhileTheRunWaitsForALockedRow)
{
    env.lockTimeoutSeconds = 300;
    inputs.month = QStringLiteral("01");
    data::FirebirdConnection other(s_suite->location(), test::FirebirdTestTarget::credentials());
    other.open();
    ASSERT_TRUE(other.database().transaction());
    QSqlQuery hold(other.database());
    ASSERT_TRUE(hold.exec("UPDATE TABUNIDADE SET DT_INSERIR = NULL"));

    GenerationWorker worker(env, opener(), prompter);
    QTimer::singleShot(300, &worker, [&worker] { worker.cancel(); });
    const GenerationResult result = worker.runAndWait(inputs);
    other.database().rollback();

    EXPECT_EQ(result.status, Status::Cancelled);
    EXPECT_TRUE(prompter.texts().contains("Operação Cancelada pelo Usuário!"))
        << prompter.texts().join('\n').toStdString();
    EXPECT_FALSE(prompter.texts().contains("Arquivos Gerados Com Sucesso!"));
    EXPECT_TRUE(filesIn("1").isEmpty());
    EXPECT_TRUE(worker.cancelRequested());
}

// A run whose connection does not open fails with the reason, and the worker is free again.
TEST_F(GenerationWorkerTest, AConnectionThatDoesNotOpenIsAFailure)
{
    inputs.month = QStringLiteral("02");
    GenerationWorker worker(
        env,
        []() -> std::unique_ptr<data::FirebirdConnection> {
            throw data::DatabaseError(QStringLiteral("banco indisponível"));
        },
        prompter);
    const GenerationResult result = worker.runAndWait(inputs);
    EXPECT_EQ(result.status, Status::Failure);
    EXPECT_EQ(result.failureMessage, QStringLiteral("banco indisponível"));
    EXPECT_TRUE(filesIn("2").isEmpty());
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(worker.runAndWait(inputs).status, Status::Failure);
}
