// Every command that works in the installation reads the workspace at its edge and refuses one
// whose folders would land relative to the working directory, with the same message and before
// anything is opened, listed or created.
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "sagres/GenerationFixture.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

// ZOLT_HOME holds ZOLT.INI; the working directory is a folder of its own, holding what a
// relative path would find (a suite database, a data folder).
class WorkspaceEdgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ZOLT_HOME", m_home.path().toUtf8());
        QDir().mkpath(m_home.filePath("out"));
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_cwd.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previous);
        qunsetenv("ZOLT_HOME");
    }
    void writeIni(const QString &keys)
    {
        QFile ini(m_home.filePath("ZOLT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[ZOLT]\r\nAno=2014\r\n" + keys).toUtf8());
    }
    // A suite database where the relative path would open it.
    void suiteInWorkingDirectory(const QString &folder)
    {
        ASSERT_TRUE(QDir().mkpath(m_cwd.filePath(folder)));
        test::createGenerationSuite(data::DatabaseLocation::embedded(
            m_cwd.filePath(folder + QStringLiteral("/ZOLT2014.FDB"))));
    }
    QStringList workingDirectory() const
    {
        QStringList entries;
        QDir dir(m_cwd.path());
        for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            entries << entry;
            if (QFileInfo(dir.filePath(entry)).isDir()) {
                for (const QString &inner :
                     QDir(dir.filePath(entry)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                    entries << entry + QLatin1Char('/') + inner;
            }
        }
        return entries;
    }
    static CliRun cli(const QStringList &arguments)
    {
        CliRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.code = cli::CliApplication().run(arguments, out, err);
        out.flush();
        err.flush();
        return run;
    }
    void expectEveryCommandRefuses(const QString &message)
    {
        const QList<QStringList> commands = {
            {"agentes"},
            {"unrelated"},
            {"balance", "--account", "1.1.1.1.1.02.00", "--entity", "1"},
            {"opening-check"},
            {"generate", "--month", "01", "--entity", "1", "--accountant", "11144477735",
             "--manager", "52998224725", "--out", m_home.filePath("out")},
            {"config"},
        };
        const QStringList before = workingDirectory();
        for (const QStringList &command : commands) {
            SCOPED_TRACE(command.join(' ').toStdString());
            const CliRun run = cli(command);
            EXPECT_EQ(run.code, cli::ExitCode::Failure);
            EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
            if (command.first() != QLatin1String("config")) {
                EXPECT_EQ(run.out, QString());
            }
            EXPECT_EQ(workingDirectory(), before);
        }
    }

    test::TempDir m_home;
    test::TempDir m_cwd;
    QString m_previous;
};

} // namespace

TEST_F(WorkspaceEdgeTest, ARelativeBaseFolderIsRefusedByEveryCommand)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    writeIni(QStringLiteral("Servidor=\r\nCaminho_Base_Dados=relbase/\r\n"));
    suiteInWorkingDirectory(QStringLiteral("relbase/ARQ2014"));
    expectEveryCommandRefuses(QStringLiteral("Configuração inválida no ZOLT.INI: a chave "
                                             "Caminho_Base_Dados da seção [ZOLT] não é um "
                                             "caminho completo (\"relbase/\")."));
}

// Without the key the folders would be the working directory's ARQ2014 and /TABDEF/.
TEST_F(WorkspaceEdgeTest, AMissingBaseFolderIsRefusedByEveryCommand)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    writeIni(QStringLiteral("Servidor=\r\n"));
    suiteInWorkingDirectory(QStringLiteral("ARQ2014"));
    expectEveryCommandRefuses(QStringLiteral("Configuração inválida no ZOLT.INI: a chave "
                                             "Caminho_Base_Dados da seção [ZOLT] está ausente ou "
                                             "vazia."));
}

// In server mode the folders of this machine lie under Diretorio_Servidor: without it "RTM"
// and "ARQ2014\TCEPIPARAM.ini" would be made in the working directory.
TEST_F(WorkspaceEdgeTest, ServerModeWithoutItsFolderIsRefusedByEveryCommand)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    for (const QString &folder : {QString(), QStringLiteral("servidor/")}) {
        SCOPED_TRACE(folder.toStdString());
        writeIni(QStringLiteral("Servidor=localhost\r\nSO_Servidor=LINUX\r\n"
                                "Caminho_Base_Dados=/srv/zolt/\r\nDiretorio_Servidor=%1\r\n")
                     .arg(folder));
        ASSERT_TRUE(QDir().mkpath(m_cwd.filePath("ARQ2014")));
        expectEveryCommandRefuses(QStringLiteral("a chave Diretorio_Servidor da seção [ZOLT] ") +
                                  (folder.isEmpty() ? QStringLiteral("está ausente ou vazia")
                                                    : QStringLiteral("não é um caminho "
                                                                     "completo (\"servidor/\")")));
    }
}
