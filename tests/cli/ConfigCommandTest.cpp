#include "cli/CliApplication.h"
#include "cli/ExitCode.h"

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

// ZOLT_HOME and the working directory are temporary folders of their own, so the test sees
// anything created relative to where the tool was started.
class ConfigCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ZOLT_HOME", m_home.path().toUtf8());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_cwd.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previous);
        qunsetenv("ZOLT_HOME");
    }
    void writeIni(const QByteArray &text)
    {
        QFile ini(m_home.filePath("ZOLT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }
    CliRun cli(QStringList arguments)
    {
        CliRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        arguments.prepend("config");
        run.code = cli::CliApplication().run(arguments, out, err);
        out.flush();
        err.flush();
        return run;
    }

    test::TempDir m_home;
    test::TempDir m_cwd;
    QString m_previous;
};

} // namespace

// An empty, garbage or incomplete ZOLT.INI gives one message naming the file and the key, a
// failure, and nothing in the working directory; generate refuses it the same way.
TEST_F(ConfigCommandTest, AMissingOrRelativeBasePathIsRefusedOnce)
{
    const struct
    {
        const char *name;
        QByteArray ini;
        const char *detail;
    } cases[] = {
        {"empty", "", "está ausente ou vazia"},
        {"garbage", "\x01\x02 isto não é um INI \xff", "está ausente ou vazia"},
        {"no key", "[ZOLT]\r\nAno=2016\r\nServidor=\r\n", "está ausente ou vazia"},
        {"relative", "[ZOLT]\r\nAno=2016\r\nCaminho_Base_Dados=dados\\\r\n",
         "não é um caminho completo (\"dados\\\")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.ini);
        for (const QStringList &args : {QStringList{}, QStringList{"--code", "D"}}) {
            const CliRun run = cli(args);
            EXPECT_EQ(run.code, cli::ExitCode::Failure);
            EXPECT_EQ(run.err.count("Caminho_Base_Dados"), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains("ZOLT.INI"));
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.detail))) << run.err.toStdString();
        }
        QStringList generate{"generate",    "--month",      "01",          "--entity",
                             "1",           "--accountant", "11144477735", "--manager",
                             "52998224725", "--out",        m_cwd.path()};
        CliRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.code = cli::CliApplication().run(generate, out, err);
        err.flush();
        EXPECT_EQ(run.code, cli::ExitCode::Failure);
        EXPECT_TRUE(run.err.contains("Caminho_Base_Dados")) << run.err.toStdString();
        EXPECT_EQ(QDir(m_cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

// A year that is no number fails every code built on it: the user reads the reason once.
TEST_F(ConfigCommandTest, AWrongYearIsToldOnce)
{
    writeIni(QStringLiteral("[ZOLT]\r\nAno=20x6\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                 .arg(m_home.path())
                 .toUtf8());
    const CliRun run = cli({});
    EXPECT_EQ(run.code, cli::ExitCode::Failure);
    EXPECT_EQ(run.err.count("\"20x6\" não é um número inteiro válido (Ano do ZOLT.INI)."), 1)
        << run.err.toStdString();
    EXPECT_GT(run.out.count("(erro)"), 1) << run.out.toStdString();
}

// --code shows that code's folder and nothing else; a database file that is there but is no
// database is not reported as missing.
TEST_F(ConfigCommandTest, OneCodeAndAFileThatIsNoDatabase)
{
    writeIni(QStringLiteral("[ZOLT]\r\nAno=2016\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                 .arg(m_home.path())
                 .toUtf8());
    const CliRun one = cli({"--code", "D"});
    EXPECT_EQ(one.code, cli::ExitCode::Ok) << one.err.toStdString();
    const QStringList lines = one.out.trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith("caminho.D")) << line.toStdString();

    QDir().mkpath(m_home.filePath("ARQ2016"));
    QFile fake(m_home.filePath("ARQ2016/ZOLT2016.FDB"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a database");
    fake.close();
    const CliRun all = cli({});
    EXPECT_EQ(all.code, cli::ExitCode::Failure);
    EXPECT_TRUE(all.err.contains("o arquivo existe, mas não é um banco Firebird válido"))
        << all.err.toStdString();
}
