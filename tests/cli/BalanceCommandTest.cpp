/*
 * Runs the command-line application in process against a suite database made in a temporary
 * `ZOLT_HOME`. It checks that bad arguments to the read-only checks give a usage exit code, while
 * a well-formed account with nothing found gives the not-found code. Each table case compares the
 * exit code and looks for its message in stderr.
 */
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"
#include "data/FirebirdConnection.h"
#include "sagres/GenerationFixture.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

struct Outcome
{
    int code = -1;
    QString out;
    QString err;
};

// The streams write into the outcome's strings. They are flushed before returning so that buffered
// text is not missing from `out` and `err`.
Outcome runCli(const QStringList &arguments)
{
    Outcome outcome;
    QTextStream outStream(&outcome.out), errStream(&outcome.err);
    outcome.code = cli::CliApplication().run(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return outcome;
}

} // namespace

// Bad input to the read-only checks is a usage error (64), never "nothing found" (2) nor
// silently ignored; a complete account without journal lines is "nothing found".
TEST(ReadOnlyCheckCommands, TellBadInputFromNothingFound)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    test::TempDir home;
    // The CLI finds ZOLT.INI through `ZOLT_HOME`, so it reads the file written just below.
    qputenv("ZOLT_HOME", home.path().toUtf8());
    QFile ini(home.filePath("ZOLT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The year 2014 written here decides where the database is made: `ARQ2014/ZOLT2014.FDB` under
    // the base path.
    ini.write(QStringLiteral("[ZOLT]\r\nAno=2014\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                  .arg(home.path())
                  .toUtf8());
    ini.close();
    QDir().mkpath(home.filePath("ARQ2014"));
    test::createGenerationSuite(
        data::DatabaseLocation::embedded(home.filePath("ARQ2014/ZOLT2014.FDB")));

    const struct
    {
        QStringList arguments;
        int code;
        const char *message;
    } cases[] = {
        {{"balance", "--account", "1.1.1", "--entity", "1"},
         cli::ExitCode::BadUsage,
         "Preenha a Conta Contábel por completo!"},
        {{"balance", "--account", "abc", "--entity", "1"},
         cli::ExitCode::BadUsage,
         "Preenha a Conta Contábel por completo!"},
        {{"balance", "--account", "9.9.9.9.9.99.99", "--entity", "1"},
         cli::ExitCode::NothingToExport,
         "Nenhum Item Encontrado para a Conta: 9.9.9.9.9.99.99"},
        {{"balance", "--account", "9.9.9.9.9.99.99", "--entity", "1", "extra"},
         cli::ExitCode::BadUsage,
         "Argumento inesperado: extra"},
        {{"balance", "--account", "9.9.9.9.9.99.99", "--entity", "999"},
         cli::ExitCode::BadUsage,
         "Entidade Contábil 999 não encontrada!"},
        {{"balance", "--account", "1.1.1.1.1.01.00.00.00.00.00.00.00.01", "--entity", "1"},
         cli::ExitCode::BadUsage,
         "Conta contábil longa demais: 1.1.1.1.1.01.00.00.00.00.00.00.00.01 (no máximo 21 "
         "dígitos)."},
        {{"opening-check", "extra"}, cli::ExitCode::BadUsage, "Argumento inesperado: extra"},
        // As typed: a one-letter option written with two dashes.
        {{"opening-check", "--x"}, cli::ExitCode::BadUsage, "Opção desconhecida: --x\n"},
        {{"opening-check", "-x"}, cli::ExitCode::BadUsage, "Opção desconhecida: -x\n"},
        {{"demo", "--dir", "nenhuma", "--faults", "nosuch"},
         cli::ExitCode::BadUsage,
         "Conjunto de falhas desconhecido: nosuch."},
    };
    // A failure prints the arguments and stderr, which shows which case broke.
    for (const auto &c : cases) {
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.code, c.code) << c.arguments.join(' ').toStdString() << "\n"
                                        << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.message)))
            << c.arguments.join(' ').toStdString() << "\n"
            << outcome.err.toStdString();
    }
    // Skipped when an `ASSERT` above ends the test early.
    qunsetenv("ZOLT_HOME");
}
