#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "data/TerminationRequest.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationFixture.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTextStream>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace zolt;

namespace {

struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

// A suite installation in a temporary program folder (ZOLT_HOME): ZOLT.INI in local mode, the
// year's database with the generation fixture and the court's table files.
class GenerateCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZOLT_REQUIRE_FIREBIRD_TARGET();
        qputenv("ZOLT_HOME", m_home.path().toUtf8());
        QFile ini(m_home.filePath("ZOLT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[ZOLT]\r\nAno=2014\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                      .arg(m_home.path())
                      .toUtf8());
        ini.close();
        QDir().mkpath(m_home.filePath("ARQ2014"));
        test::createGenerationSuite(
            data::DatabaseLocation::embedded(m_home.filePath("ARQ2014/ZOLT2014.FDB")));
        test::writeCourtTables(config::nativePath(config::DEVOLVE_CAMINHO("TD")));
        QDir().mkpath(m_home.filePath("out"));
    }
    void TearDown() override { qunsetenv("ZOLT_HOME"); }

    CliRun cli(QStringList arguments)
    {
        CliRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        arguments.prepend("generate");
        run.code = cli::CliApplication().run(arguments, out, err);
        out.flush();
        err.flush();
        return run;
    }
    CliRun generate(const QString &month, const QString &entity = "1")
    {
        return cli({"--month", month, "--entity", entity, "--accountant", "111.444.777-35",
                    "--manager", "52998224725", "--out", m_home.filePath("out")});
    }
    QString document(const char *month)
    {
        QFile f(m_home.filePath(QStringLiteral("out/%1/CadastrosAuxiliares.xml").arg(month)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    test::TempDir m_home;
};

} // namespace

TEST_F(GenerateCommandTest, BadOptionsAreUsageErrorsWithThePortugueseText)
{
    const struct
    {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--entity", "1", "--accountant", "1", "--manager", "2", "--out", "/tmp"},
         "Escolha o Mês de Referência !"},
        {{"--month", "15", "--entity", "1", "--accountant", "1", "--manager", "2", "--out", "/"},
         "Escolha o Mês de Referência !"},
        {{"--month", "1", "--accountant", "1", "--manager", "2", "--out", "/"},
         "Entidade Contábil, Não Pode Ficar Vázio!"},
        {{"--month", "1", "--entity", "x", "--accountant", "1", "--manager", "2", "--out", "/"},
         "Entidade Contábil inválida: x"},
        {{"--month", "1", "--entity", "1", "--manager", "2", "--out", "/"},
         "Informe o CPF do Contador Responsável pela Geração dos Arquivos!!"},
        {{"--month", "1", "--entity", "1", "--accountant", "1", "--out", "/"},
         "Informe o CPF do Gestor Responsável pela Geração dos Arquivos!!"},
        {{"--month", "1", "--entity", "1", "--accountant", "11144477735", "--manager",
          "52998224725", "--out", "/nao/existe"},
         "Caminho Onde Serão Salvos o Arquivos Não Existe ou Está Inacessível!"},
        {{"--month", "1", "--entity", "1", "--accountant", "11144477735", "--manager",
          "52998224725", "--out", "/", "--answers", "talvez"},
         "Valor inválido para --answers: talvez (use stop ou continue)."},
        {{"--month", "1", "--entity", "1", "--accountant", "11144477735", "--manager",
          "52998224725", "--out", "/", "--consolidated", "--no-consolidated"},
         "Use --consolidated ou --no-consolidated, não os dois."},
        {{"--month", "1", "--entity", "42", "--accountant", "11144477735", "--manager",
          "52998224725", "--out", "/"},
         "Entidade Contábil 42 não encontrada!"},
        // A CPF must be 11 digits with the right check digits before anything is written.
        {{"--month", "1", "--entity", "1", "--accountant", "1", "--manager", "52998224725",
          "--out", "/"},
         "O CPF do Contador Responsável (1) não é válido"},
        {{"--month", "1", "--entity", "1", "--accountant", "1114447773512", "--manager",
          "52998224725", "--out", "/"},
         "O CPF do Contador Responsável (1114447773512) não é válido"},
        {{"--month", "1", "--entity", "1", "--accountant", "11144477735", "--manager",
          QString(100000, '7'), "--out", "/"},
         "O CPF do Gestor Responsável (77777777777777777777...) não é válido"},
        {{"--month", "1", "--entity", "1", "--accountant", "111.444.777-36", "--manager",
          "52998224725", "--out", "/"},
         "O CPF do Contador Responsável (111.444.777-36) não é válido"},
        // The option parser's own errors, in Portuguese and naming the option.
        {{"--bogus"}, "Opção desconhecida: --bogus"},
        {{"--month"}, "Falta o valor da opção --month."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.code, cli::ExitCode::BadUsage);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.code, cli::ExitCode::Ok);
    for (const char *option : {"--month", "--entity", "--accountant", "--manager", "--out",
                               "--unit", "--no-consolidated", "--answers", "--user", "ZOLT_HOME"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
}

// One exit code per way a delivery ends; the status lines go to the output, the messages to
// the error stream. January last: it stamps the registers.
TEST_F(GenerateCommandTest, ExitCodesFollowTheRun)
{
    CliRun run = generate("02");
    EXPECT_EQ(run.code, cli::ExitCode::Ok) << run.err.toStdString();
    EXPECT_EQ(run.out, "Elemento\tRegistros\tArquivo\tSituação\n"
                       "Orcamento\t0\t\tNenhuma Informação Encontrada\n"
                       "UnidadeOrcamentaria\t0\t\tNenhuma Informação Encontrada\n"
                       "Programas\t1\tCadastrosAuxiliares.xml\tGerado com Sucesso\n"
                       "Acao\t0\t\tNenhuma Informação Encontrada\n");
    EXPECT_EQ(run.err, "Arquivos Gerados Com Sucesso!\n");
    // The unit and the name default to the entity's own.
    EXPECT_TRUE(document("2").contains("<aux:codigoUnidGestora>101</aux:codigoUnidGestora>"));
    EXPECT_TRUE(document("2").contains("<aux:nomeUnidGestora>PREFEITURA</aux:nomeUnidGestora>"));

    run = generate("3");
    EXPECT_EQ(run.code, cli::ExitCode::NothingToExport);
    EXPECT_EQ(run.err, "Nenhum Arquivo para Ser Exportado!\n");

    run = generate("13", "3");
    EXPECT_EQ(run.code, cli::ExitCode::StoppedByCheck);
    EXPECT_TRUE(run.err.startsWith("Movimentação do Mês 13 e ou 14 Não é Necessária"));

    run = generate("01");
    EXPECT_EQ(run.code, cli::ExitCode::GeneratedWithErrors);
    EXPECT_TRUE(run.out.contains("\nLog de erros (")) << run.out.toStdString();
    EXPECT_TRUE(
        run.err.endsWith("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!\n"));
    const sagres::ErrorLog log = sagres::ErrorLog::load(m_home.path());
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1\t%2\t%3\t%4")
                                     .arg(log.entries().front().SEQ)
                                     .arg(log.entries().front().TIPO, log.entries().front().ID,
                                          log.entries().front().ERRO)));
    EXPECT_FALSE(document("1").isEmpty());
}

// Code 0 means "not related to the court", as in the window: the user is warned and 0 is never
// taken as the managing unit of the delivery.
TEST_F(GenerateCommandTest, EntityWithoutCourtCodeIsWarned)
{
    {
        data::FirebirdConnection connection(
            data::DatabaseLocation::embedded(m_home.filePath("ARQ2014/ZOLT2014.FDB")),
            test::FirebirdTestTarget::credentials());
        connection.open();
        QSqlQuery q(connection.database());
        ASSERT_TRUE(q.exec("UPDATE TABEMPRESA SET CODAUDESP = 0 WHERE EMPRESA = 5"));
    }
    const CliRun run = generate("02", "5");
    EXPECT_TRUE(run.err.startsWith("Antes de Gerar os Arquivos Certifique-se que os "
                                   "Relacionamentos da \"Unidade Gestora\""))
        << run.err.toStdString();
    ASSERT_EQ(run.code, cli::ExitCode::Ok) << run.err.toStdString();
    EXPECT_TRUE(document("2").contains("<aux:codigoUnidGestora></aux:codigoUnidGestora>") ||
                document("2").contains("<aux:codigoUnidGestora/>"));
}

TEST_F(GenerateCommandTest, MissingConfigurationOrDatabaseIsAFailure)
{
    QFile::remove(m_home.filePath("ARQ2014/ZOLT2014.FDB"));
    CliRun run = generate("02");
    EXPECT_EQ(run.code, cli::ExitCode::Failure);
    EXPECT_FALSE(run.err.isEmpty());

    QFile::remove(m_home.filePath("ZOLT.INI"));
    run = generate("02");
    EXPECT_EQ(run.code, cli::ExitCode::Failure);
    EXPECT_TRUE(run.err.startsWith("Arquivo ZOLT.INI não encontrado")) << run.err.toStdString();
}

// Every code of the table that --help prints is one the program really returns, and the help of
// the tool and of generate show the same table.
TEST_F(GenerateCommandTest, TheExitCodeTableIsWhatTheProgramDoes)
{
    const std::map<int, std::function<CliRun()>> scenarios = {
        {cli::ExitCode::Ok, [this] { return generate("02"); }},
        {cli::ExitCode::GeneratedWithErrors, [this] { return generate("01"); }},
        {cli::ExitCode::NothingToExport, [this] { return generate("3"); }},
        {cli::ExitCode::StoppedByCheck, [this] { return generate("13", "3"); }},
        {cli::ExitCode::BadUsage, [this] { return cli({"--bogus"}); }},
        {cli::ExitCode::Interrupted,
         [this] {
             // Ctrl+C as the tool receives it.
             data::TerminationRequest::install();
             std::raise(SIGINT);
             CliRun run = generate("02");
             data::TerminationRequest::reset();
             return run;
         }},
        {cli::ExitCode::Failure,
         [this] {
             QFile::remove(m_home.filePath("ZOLT.INI"));
             return generate("02");
         }},
    };
    CliRun toolHelp;
    {
        QTextStream out(&toolHelp.out);
        QTextStream err(&toolHelp.err);
        toolHelp.code = cli::CliApplication().run({"--help"}, out, err);
    }
    const CliRun generateHelp = cli({"--help"});
    ASSERT_EQ(cli::exitCodeTable().size(), qsizetype(scenarios.size()));
    // Failure last: it removes the configuration.
    for (const auto &[code, meaning] : cli::exitCodeTable()) {
        SCOPED_TRACE(code);
        const QString line = QStringLiteral("  %1%2\n").arg(code, -4).arg(meaning);
        EXPECT_TRUE(toolHelp.out.contains(line)) << toolHelp.out.toStdString();
        EXPECT_TRUE(generateHelp.out.contains(line));
        ASSERT_TRUE(scenarios.count(code));
    }
    for (const auto &[code, scenario] : scenarios) {
        if (code == cli::ExitCode::Failure)
            continue;
        SCOPED_TRACE(code);
        const CliRun run = scenario();
        EXPECT_EQ(run.code, code) << run.err.toStdString();
        if (code == cli::ExitCode::Interrupted) {
            EXPECT_TRUE(run.err.contains("Operação Cancelada")) << run.err.toStdString();
            EXPECT_FALSE(run.out.contains("Gerado com Sucesso"));
            EXPECT_FALSE(run.err.contains("Arquivos Gerados"));
        }
    }
    const CliRun failed = scenarios.at(cli::ExitCode::Failure)();
    EXPECT_EQ(failed.code, cli::ExitCode::Failure);
}
