/*
 * Drives the command-line application's generate and agentes commands against a temporary
 * installation, and checks exit codes, status lines and messages. The fixture points ZOLT_HOME at
 * a temporary folder and writes ZOLT.INI for 2014 in local mode. It then builds the year's
 * Firebird database from the generation fixture and writes the court tables. Each helper runs
 * CliApplication with in-memory streams and flushes them before returning. Several tests depend on
 * the order of their runs, because a January delivery stamps the registers that later months would
 * otherwise send. One test relaunches this binary as a child process that holds the database.
 */
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "data/TerminationRequest.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationFixture.h"
#include "shell/config/NativePath.h"
#include "shell/config/PathCodes.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTextStream>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include <csignal>

using namespace zolt;

namespace {

// The exit code and the two captured streams of one command run. The code stays -1 until run()
// returns.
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
        // Set first, so every later step of the fixture and every command run sees the temporary
        // folder as the installation.
        qputenv("ZOLT_HOME", m_home.path().toUtf8());
        QFile ini(m_home.filePath("ZOLT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Lines end in CR LF and the server is left empty. Ano=2014 matches the
        // ARQ2014/ZOLT2014.FDB database created just below.
        ini.write(QStringLiteral("[ZOLT]\r\nAno=2014\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                      .arg(m_home.path())
                      .toUtf8());
        ini.close();
        QDir().mkpath(m_home.filePath("ARQ2014"));
        test::createGenerationSuite(
            data::DatabaseLocation::embedded(m_home.filePath("ARQ2014/ZOLT2014.FDB")));
        test::writeCourtTables(config::nativePath(config::DEVOLVE_CAMINHO("TD")));
        // generate writes here. The folder must exist, because a missing output folder is a usage
        // error, as the /nao/existe case shows.
        QDir().mkpath(m_home.filePath("out"));
    }
    // Unset so that tests outside this fixture do not inherit the temporary installation.
    void TearDown() override { qunsetenv("ZOLT_HOME"); }

    // The arguments are taken by value because "generate" is prepended to them. Both streams are
    // flushed because QTextStream buffers, and the strings would otherwise miss their tail.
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
        // The accountant's CPF is punctuated and the manager's is bare, so every run through this
        // helper passes both forms to the validation.
        return cli({"--month", month, "--entity", entity, "--accountant", "111.444.777-35",
                    "--manager", "52998224725", "--out", m_home.filePath("out")});
    }
    // The month is the folder name without a leading zero, e.g. "2" for February. Returns an empty
    // string when the document was not written.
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
    // Each case leaves out or spoils one option while keeping the checks before it satisfied, so
    // the expected message shows which check fires. A missing month and month 15 share one
    // message.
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
          "52998224725", "--out", "/", "--strategy", "rapida"},
         "Valor inválido para --strategy: rapida (use set ou per-entry)."},
        {{"--month", "1", "--entity", "1", "--accountant", "11144477735", "--manager",
          "52998224725", "--out", "/", "--consolidated", "--no-consolidated"},
         "Use --consolidated ou --no-consolidated, não os dois."},
        {{"--month", "1", "--entity", "42", "--accountant", "11144477735", "--manager",
          "52998224725", "--out", "/"},
         "Entidade Contábil 42 não encontrada!"},
        // A CPF must be 11 digits with the right check digits before anything is written.
        {{"--month", "1", "--entity", "1", "--accountant", "1", "--manager", "52998224725", "--out",
          "/"},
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
        {{"--month", "1", "--entity", "1", "--accountant", "111.111.111-11", "--manager",
          "52998224725", "--out", "/"},
         "O CPF do Contador Responsável (111.111.111-11) não é válido"},
        {{"--month", "1", "--entity", "1", "--accountant", "11144477735", "--manager",
          "00000000000", "--out", "/"},
         "O CPF do Gestor Responsável (00000000000) não é válido"},
        // The option parser's own errors, in Portuguese and naming the option.
        {{"--bogus"}, "Opção desconhecida: --bogus"},
        {{"--month"}, "Falta o valor da opção --month."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = cli(c.args);
        // Every bad case must end with BadUsage, print nothing on the output and put its message
        // at the start of the error stream.
        EXPECT_EQ(run.code, cli::ExitCode::BadUsage);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // --help is not an error: it exits Ok and lists every option together with the ZOLT_HOME
    // variable.
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.code, cli::ExitCode::Ok);
    for (const char *option :
         {"--month", "--entity", "--accountant", "--manager", "--out", "--unit",
          "--no-consolidated", "--answers", "--user", "--strategy", "ZOLT_HOME"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
}

// One exit code per way a delivery ends; the status lines go to the output, the messages to
// the error stream. January last: it stamps the registers.
TEST_F(GenerateCommandTest, ExitCodesFollowTheRun)
{
    // A killed run's half-written document goes with the next run into that month.
    QDir().mkpath(m_home.filePath("out/2"));
    // A hidden temporary file in the month folder stands for a killed run's partial document. The
    // next run into month 2 must remove it.
    const QString leftover = m_home.filePath("out/2/.LancamentosContabeis.xml.0badc0de.tmp");
    ASSERT_TRUE(QFile(leftover).open(QIODevice::WriteOnly));
    CliRun run = generate("02");
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(run.code, cli::ExitCode::Ok) << run.err.toStdString();
    // One tab-separated line per element, in a fixed order. Only Programas and LancamentoContabil
    // have rows in February's fixture, and elements without rows leave the file column empty.
    EXPECT_EQ(run.out, "Elemento\tRegistros\tArquivo\tSituação\n"
                       "Orcamento\t0\t\tNenhuma Informação Encontrada\n"
                       "UnidadeOrcamentaria\t0\t\tNenhuma Informação Encontrada\n"
                       "Programas\t1\tCadastrosAuxiliares.xml\tGerado com Sucesso\n"
                       "Acao\t0\t\tNenhuma Informação Encontrada\n"
                       "CadastroContaBancaria\t0\t\tNenhuma Informação Encontrada\n"
                       "Decreto\t0\t\tNenhuma Informação Encontrada\n"
                       "ConciliacaoBancaria\t0\t\tNenhuma Informação Encontrada\n"
                       "Fornecedor\t0\t\tNenhuma Informação Encontrada\n"
                       "AgentePolitico\t0\t\tNenhuma Informação Encontrada\n"
                       "Ordenador\t0\t\tNenhuma Informação Encontrada\n"
                       "Gestor\t0\t\tNenhuma Informação Encontrada\n"
                       "LancamentoContabil\t1\tLancamentosContabeis.xml\tGerado com Sucesso\n"
                       "LancamentoContabilItem\t0\t\tNenhuma Informação Encontrada\n"
                       "Empenho\t0\t\tNenhuma Informação Encontrada\n"
                       "Retencao\t0\t\tNenhuma Informação Encontrada\n"
                       "RestosApagar\t0\t\tNenhuma Informação Encontrada\n"
                       "RetencaoRP\t0\t\tNenhuma Informação Encontrada\n");
    // The closing message goes to the error stream, not to the output.
    EXPECT_EQ(run.err, "Arquivos Gerados Com Sucesso!\n");
    // The unit and the name default to the entity's own.
    EXPECT_TRUE(document("2").contains("<aux:codigoUnidGestora>101</aux:codigoUnidGestora>"));
    EXPECT_TRUE(document("2").contains("<aux:nomeUnidGestora>PREFEITURA</aux:nomeUnidGestora>"));

    // March has nothing to send while January has not yet run. After January stamps the registers,
    // March would send them, so this run must come first.
    run = generate("3");
    EXPECT_EQ(run.code, cli::ExitCode::NothingToExport);
    EXPECT_EQ(run.err, "Nenhum Arquivo para Ser Exportado!\n");

    // Entity 3 with month 13 fails a check before generation and stops with its own code.
    run = generate("13", "3");
    EXPECT_EQ(run.code, cli::ExitCode::StoppedByCheck);
    EXPECT_TRUE(run.err.startsWith("Movimentação do Mês 13 e ou 14 Não é Necessária"));

    // January's fixture data produces errors, so the run ends with the errors code and appends the
    // error log to the output.
    run = generate("01");
    EXPECT_EQ(run.code, cli::ExitCode::GeneratedWithErrors);
    EXPECT_TRUE(run.out.contains("\nLog de erros (")) << run.out.toStdString();
    EXPECT_TRUE(
        run.err.endsWith("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!\n"));
    // The log written in the installation folder is loaded back. Its first entry must appear in
    // the output as sequence, type, id and error separated by tabs.
    const sagres::ErrorLog log = sagres::ErrorLog::load(m_home.path());
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1\t%2\t%3\t%4")
                                     .arg(log.entries().front().SEQ)
                                     .arg(log.entries().front().TIPO, log.entries().front().ID,
                                          log.entries().front().ERRO)));
    // The errors do not stop January's documents from being written.
    EXPECT_FALSE(document("1").isEmpty());
}

namespace {

// The error stream of a run that receives Ctrl+C as soon as a given text is written to it.
class SignallingStream : public QIODevice
{
public:
    // Opens itself write-only at once, so a QTextStream can write to it with no further setup. The
    // text is shared by reference with the caller's CliRun.
    SignallingStream(QString &text, const QString &trigger) : m_text(text), m_trigger(trigger)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // Reading is not supported, and -1 reports that to QIODevice.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_text += QString::fromUtf8(data, size);
        // The whole accumulated text is searched after each write, so a trigger split across two
        // writes still fires. Once the trigger is present, every later write raises SIGINT again.
        if (m_text.contains(m_trigger))
            std::raise(SIGINT);
        // Reports every byte as written, so the stream never retries.
        return size;
    }

private:
    QString &m_text;
    QString m_trigger;
};

} // namespace

// Ctrl+C after the last document was written and recorded (while the end message is shown)
// does not turn the delivery into an interrupted one: its code and its lines stay.
TEST_F(GenerateCommandTest, CtrlCAfterTheWorkKeepsTheRunsCode)
{
    CliRun run;
    SignallingStream device(run.err, QStringLiteral("Arquivos Gerados Com Erro"));
    QTextStream out(&run.out);
    QTextStream err(&device);
    // Installed before the run, so the raised SIGINT is recorded for requested() instead of ending
    // the test process.
    data::TerminationRequest::install();
    run.code = cli::CliApplication().run({"generate", "--month", "01", "--entity", "1",
                                          "--accountant", "111.444.777-35", "--manager",
                                          "52998224725", "--out", m_home.filePath("out")},
                                         out, err);
    out.flush();
    err.flush();
    // The flag is read and then reset before any assertion, so a failing check cannot leave a
    // pending request for later tests.
    const bool requested = data::TerminationRequest::requested();
    data::TerminationRequest::reset();
    ASSERT_TRUE(requested);
    // The signal comes only while the closing error message is written, after all documents. The
    // run therefore keeps the errors code and shows no interruption text.
    EXPECT_EQ(run.code, cli::ExitCode::GeneratedWithErrors) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Interrompido")) << run.err.toStdString();
    // The last status line is still present, so the table was printed in full.
    EXPECT_TRUE(run.out.contains("\nRetencaoRP\t")) << run.out.toStdString();
}

// Code 0 means "not related to the court", as in the window: the user is warned and 0 is never
// taken as the managing unit of the delivery; the documents then fail their schemas.
TEST_F(GenerateCommandTest, EntityWithoutCourtCodeIsWarned)
{
    {
        // A scoped connection sets entity 5's court code to 0 and closes before the command opens
        // the database itself.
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
    // The documents go without a managing unit, which the court refuses: the schemas say so.
    ASSERT_EQ(run.code, cli::ExitCode::GeneratedWithErrors) << run.err.toStdString();
    // An empty pair of tags and a self-closing tag are both accepted, since both are empty
    // elements in XML.
    EXPECT_TRUE(document("2").contains("<aux:codigoUnidGestora></aux:codigoUnidGestora>") ||
                document("2").contains("<aux:codigoUnidGestora/>"));
    EXPECT_TRUE(run.out.contains("90\tVALIDAÇÃO XSD\tCadastrosAuxiliares.xml, linha 4\telemento "
                                 "aux:codigoUnidGestora: texto com 0 caracteres"))
        << run.out.toStdString();
}

TEST_F(GenerateCommandTest, MissingConfigurationOrDatabaseIsAFailure)
{
    // Without the database file the command fails. Only the presence of a message is checked, not
    // its text.
    QFile::remove(m_home.filePath("ARQ2014/ZOLT2014.FDB"));
    CliRun run = generate("02");
    EXPECT_EQ(run.code, cli::ExitCode::Failure);
    EXPECT_FALSE(run.err.isEmpty());

    // Without ZOLT.INI the failure message starts by naming the missing file.
    QFile::remove(m_home.filePath("ZOLT.INI"));
    run = generate("02");
    EXPECT_EQ(run.code, cli::ExitCode::Failure);
    EXPECT_TRUE(run.err.startsWith("Arquivo ZOLT.INI não encontrado")) << run.err.toStdString();
}

// The agents listing reads the year's database of ZOLT.INI: one line per term, with what the
// delivery would refuse; --csv for a spreadsheet.
TEST_F(GenerateCommandTest, AgentsListingShowsTermsAndRefusals)
{
    CliRun run;
    QTextStream out(&run.out), err(&run.err);
    // --csv separates fields with semicolons and leaves empty fields empty. The fixture's single
    // agent has two terms, and each term is listed with the same refusals.
    run.code = cli::CliApplication().run({"agentes", "--csv"}, out, err);
    out.flush();
    err.flush();
    ASSERT_EQ(run.code, cli::ExitCode::Ok) << run.err.toStdString();
    EXPECT_EQ(run.out, "CODIGO;CPF;NOME;TIPO;CADASTRO;FUNCAO;UNIDADE;NOME_UNIDADE;INICIO;FIM;"
                       "PENDENCIAS\n"
                       "1;123.456.789-09;GESTORA;;;GESTOR;0101;Secretaria de Administração;"
                       "02/01/2014;;TIPO INVALIDO, SEM DATA DE CADASTRO\n"
                       "1;123.456.789-09;GESTORA;;;ORDENADOR;0101;Secretaria de Administração;"
                       "02/01/2014;;TIPO INVALIDO, SEM DATA DE CADASTRO\n");

    CliRun table;
    QTextStream tableOut(&table.out), tableErr(&table.err);
    // Without --csv the columns are padded to fixed widths, as the header spacing shows.
    table.code = cli::CliApplication().run({"agentes"}, tableOut, tableErr);
    tableOut.flush();
    EXPECT_EQ(table.code, cli::ExitCode::Ok);
    EXPECT_TRUE(table.out.startsWith("CODIGO  CPF             NOME     TIPO  CADASTRO  FUNCAO"))
        << table.out.toStdString();

    // The listing fails like generate does when the year's database is missing.
    QFile::remove(m_home.filePath("ARQ2014/ZOLT2014.FDB"));
    CliRun missing;
    QTextStream missingOut(&missing.out), missingErr(&missing.err);
    missing.code = cli::CliApplication().run({"agentes"}, missingOut, missingErr);
    missingErr.flush();
    EXPECT_EQ(missing.code, cli::ExitCode::Failure);
    EXPECT_FALSE(missing.err.isEmpty());
}

// Run by the test below in a child process: writes to the suite database (its engine keeps the
// pages' locks) and stops itself with the database open.
TEST(GenerateCommandHolder, HoldsTheSuiteWhileStopped)
{
    // The variable is set only by the parent test, so in a normal test run this helper is skipped.
    const QString path = qEnvironmentVariable("ZOLT_TEST_HOLD_DATABASE");
    if (path.isEmpty())
        GTEST_SKIP() << "helper of GenerateCommandTest.HeldSuiteDatabaseFailsInSeconds";
    data::FirebirdConnection connection(data::DatabaseLocation::embedded(path),
                                        data::Credentials{});
    connection.open();
    QSqlDatabase db = connection.database();
    ASSERT_TRUE(db.transaction());
    // An update of every row to its own value changes no data, but it still writes the pages
    // inside a committed transaction.
    QSqlQuery(db).exec(QStringLiteral("UPDATE CADCLI SET MEXER = MEXER"));
    ASSERT_TRUE(db.commit());
    // Tells the parent that the database is held. The flush is needed because stdout to a pipe is
    // buffered.
    std::fputs("holding\n", stdout);
    std::fflush(stdout);
    // SIGSTOP freezes the process with the connection still open. Only the parent's kill ends it.
    std::raise(SIGSTOP);
}

// A suite database that a stopped process holds: the command ends within seconds with the
// reason and a failure code, instead of waiting for ever.
TEST_F(GenerateCommandTest, HeldSuiteDatabaseFailsInSeconds)
{
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOLT_TEST_HOLD_DATABASE"), m_home.filePath("ARQ2014/ZOLT2014.FDB"));
    holder.setProcessEnvironment(env);
    // Runs this same test binary, filtered to the holder test, and passes the database path
    // through the environment.
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=GenerateCommandHolder.*")});
    QByteArray out;
    // Collects the child's output in pieces, waiting up to 30 seconds for each piece, until the
    // marker line arrives.
    while (!out.contains("holding") && holder.waitForReadyRead(30000))
        out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("holding")) << out.constData();

    // Lowers the lock wait to 2 seconds, so the message must name 2 seconds and the 10-second
    // limit leaves a margin.
    qputenv("ZOLT_LOCK_WAIT_SECONDS", "2");
    QElapsedTimer clock;
    clock.start();
    const CliRun run = generate("01");
    qunsetenv("ZOLT_LOCK_WAIT_SECONDS");
    // The child is killed before the assertions, so a failing check does not leave a stopped
    // process behind.
    holder.kill();
    holder.waitForFinished(10000);

    EXPECT_EQ(run.code, cli::ExitCode::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("não respondeu em 2 segundos")))
        << run.err.toStdString();
    EXPECT_LT(clock.elapsed(), 10000);
}

// Every code of the table that --help prints is one the program really returns, and the help of
// the tool and of generate show the same table.
TEST_F(GenerateCommandTest, TheExitCodeTableIsWhatTheProgramDoes)
{
    // Maps each exit code to a run that produces it. The map must have as many entries as the
    // help's table, so a code added without a scenario fails below.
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
             // Raised before the run starts, so the request is already pending when generate
             // attaches the database.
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
    // A scoped block destroys the streams, which flushes them, before toolHelp is read.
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
        // Each help line is two spaces, then the code left-aligned in four columns, then its
        // meaning. A code of 2 would give "  2   " followed by the text.
        const QString line = QStringLiteral("  %1%2\n").arg(code, -4).arg(meaning);
        EXPECT_TRUE(toolHelp.out.contains(line)) << toolHelp.out.toStdString();
        EXPECT_TRUE(generateHelp.out.contains(line));
        ASSERT_TRUE(scenarios.count(code));
    }
    // January last among the deliveries: it stamps the registers, and March would then send them.
    for (const int code : {cli::ExitCode::NothingToExport, cli::ExitCode::Ok,
                           cli::ExitCode::StoppedByCheck, cli::ExitCode::BadUsage,
                           cli::ExitCode::Interrupted, cli::ExitCode::GeneratedWithErrors}) {
        SCOPED_TRACE(code);
        // Runs in the order listed: March first, while it still has nothing to send, and January
        // last, after the February delivery.
        const CliRun run = scenarios.at(code)();
        EXPECT_EQ(run.code, code) << run.err.toStdString();
        // The pending request may be reported with either message, but no document may be reported
        // as generated.
        if (code == cli::ExitCode::Interrupted) {
            // A Ctrl+C already pending is seen while the database is attached, before the run.
            EXPECT_TRUE(run.err.contains("interrompida") || run.err.contains("Operação Cancelada"))
                << run.err.toStdString();
            EXPECT_FALSE(run.out.contains("Gerado com Sucesso"));
            EXPECT_FALSE(run.err.contains("Arquivos Gerados"));
        }
    }
    // Failure runs after the loop because it deletes ZOLT.INI, which every other scenario needs.
    const CliRun failed = scenarios.at(cli::ExitCode::Failure)();
    EXPECT_EQ(failed.code, cli::ExitCode::Failure);
}
