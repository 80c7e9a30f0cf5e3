/*
 * Tests Workspace::load, which combines ZOLT.INI and the implementation settings into the
 * locations of the suite and plan databases and a way to open the suite database. A usable
 * workspace reports an empty problem(). An unusable one keeps a message naming the offending key,
 * and folder, suiteDatabase, openSuiteDatabase and the opener all throw ConfigError instead of
 * resolving or creating anything.
 */
#include "shell/config/Workspace.h"
#include "ConfigTestEnvironment.h"
#include "SuiteWorkspace.h"
#include "data/DatabaseError.h"
#include "data/SqlGateway.h"
#include "shell/config/ConfigError.h"
#include "support/FirebirdTestTarget.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

using zolt::config::ConfigError;
using zolt::config::Workspace;
using zolt::test::ConfigTestEnvironment;
using zolt::test::FirebirdTestTarget;
using zolt::test::SuiteWorkspace;

// The workspace places both databases as ZOLT.INI says and opens the suite with the settings'
// account; its opener gives a thread a connection of its own.
TEST(Workspace, OpensTheYearsSuiteDatabaseAlsoOnAnotherThread)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    ConfigTestEnvironment env;
    SuiteWorkspace suite(env);
    suite.createSuiteDatabase();
    // Only the suite database is created; the plan database's path is still computed from
    // ZOLT.INI.
    const Workspace workspace = Workspace::load();
    ASSERT_EQ(workspace.problem(), QString());
    // The engine mode follows the target, because SuiteWorkspace writes server keys only for a
    // server.
    EXPECT_EQ(workspace.engineMode(), FirebirdTestTarget::isServer()
                                          ? Workspace::EngineMode::Server
                                          : Workspace::EngineMode::Embedded);
    EXPECT_TRUE(workspace.suiteDatabase().filePath().endsWith("ZOLT_8/ARQ2014/ZOLT2014.FDB"))
        << workspace.suiteDatabase().connectionString().toStdString();
    EXPECT_TRUE(workspace.planDatabase().filePath().endsWith("ZOLT_8/TABDEF/TCE_PCASP.FDB"))
        << workspace.planDatabase().connectionString().toStdString();
    EXPECT_EQ(workspace.suiteDatabase().isServer(), FirebirdTestTarget::isServer());

    const auto connection = workspace.openSuiteDatabase();
    EXPECT_TRUE(connection->isOpen());

    // The opener is taken out of the workspace so the thread can call it and get a connection of
    // its own.
    const Workspace::SuiteOpener opener = workspace.suiteOpener();
    QString readOnThread;
    // The lambda captures by reference, and readOnThread is read only after wait() returns.
    QThread *thread = QThread::create([&] {
        const auto own = opener();
        readOnThread =
            zolt::data::SqlGateway::scalar(own->database(), QStringLiteral("contar as tabelas"),
                                           QStringLiteral("SELECT COUNT(*) FROM T"))
                .toString();
    });
    thread->start();
    // Waits up to 30000 ms, by which time the count query must have finished.
    ASSERT_TRUE(thread->wait(30000));
    delete thread;
    // createDatabase makes table T with no rows, so the count is 0.
    EXPECT_EQ(readOnThread, QStringLiteral("0"));
}

// An unusable workspace refuses to open or resolve anything, with the message that names the
// key, and leaves the working directory alone.
TEST(Workspace, AnUnusableWorkspaceOpensAndCreatesNothing)
{
    ConfigTestEnvironment env;
    const QString previous = QDir::currentPath();
    // The working directory moves to the data folder, so a relative base, if acted on, would
    // create entries there and fail the emptiness check.
    QDir::setCurrent(env.dataFolder());
    const struct
    {
        const char *name;
        QString ini;
        const char *message;
    } cases[] = {
        {"no ZOLT.INI", QString(), "Arquivo ZOLT.INI não encontrado"},
        {"relative", "[ZOLT]\nAno=2014\nCaminho_Base_Dados=relbase\\\n",
         "Caminho_Base_Dados da seção [ZOLT] não é um caminho completo"},
        {"server without its folder",
         "[ZOLT]\nAno=2014\nServidor=srv\nCaminho_Base_Dados=C:\\Z\\\n",
         "Diretorio_Servidor da seção [ZOLT] está ausente ou vazia"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without ZOLT.INI, and the first case writes none.
        QFile::remove(env.programFolder() + QStringLiteral("ZOLT.INI"));
        if (!c.ini.isEmpty())
            env.writeZoltIni(c.ini);
        const Workspace workspace = Workspace::load();
        EXPECT_TRUE(workspace.problem().contains(QString::fromUtf8(c.message)))
            << workspace.problem().toStdString();
        // Both a creating code and a plain code must refuse.
        for (const QString &code : {QStringLiteral("RTM"), QStringLiteral("D")})
            EXPECT_THROW(workspace.folder(code), ConfigError);
        EXPECT_THROW(workspace.suiteDatabase(), ConfigError);
        EXPECT_THROW(workspace.openSuiteDatabase(), ConfigError);
        EXPECT_THROW(workspace.suiteOpener()(), ConfigError);
        // Nothing at all may appear in the data folder.
        EXPECT_EQ(QDir(env.dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
    }
    // Restores the working directory for later tests.
    QDir::setCurrent(previous);
}
