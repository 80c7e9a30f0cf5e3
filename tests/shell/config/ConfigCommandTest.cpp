/*
 * Runs the config command in-process, with its output and error streams written into strings. It
 * then splits each output line at the first colon into a name and a trimmed value. The first test
 * needs a Firebird target and real suite and plan databases, and checks the full report, including
 * that the password never appears. The others need no database: they cover the per-code filter,
 * the per-user copy, and how a missing or bad ZOLT.INI still ends with a report and a failure
 * code. ConfigTestEnvironment supplies the folders and ZOLT.INI each run reads.
 */
#include "cli/ConfigCommand.h"
#include "ConfigTestEnvironment.h"
#include "SuiteWorkspace.h"
#include "cli/ExitCode.h"
#include "support/FirebirdTestTarget.h"

#include <QMap>

#include <gtest/gtest.h>

using zolt::test::ConfigTestEnvironment;
using zolt::test::FirebirdTestTarget;
using zolt::test::SuiteWorkspace;

namespace {

struct ConfigRun
{
    // Stays -1 only if the command never returned.
    int code = -1;
    QString out;
    QString err;
    // Keeps every name in output order, duplicates included, while values keeps the last value for
    // each name.
    QStringList names; // in output order
    QMap<QString, QString> values;
};

ConfigRun runConfig(const QStringList &arguments = {})
{
    ConfigRun run;
    {
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.code = zolt::cli::ConfigCommand().run(arguments, out, err);
    }
    for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splits at the first colon, so values that contain colons, such as "C:\ZOLT_8\...", stay
        // whole.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // A line with no colon (-1) or one starting with a colon (0) is reported as malformed.
        EXPECT_GT(colon, 0) << "not a name: value line: " << line.toStdString();
        run.names << line.left(colon);
        run.values.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return run;
}

} // namespace

TEST(ConfigCommand, ReportsFileKeysFoldersAndDatabasesWithoutThePassword)
{
    ZOLT_REQUIRE_FIREBIRD_TARGET();
    ConfigTestEnvironment env;
    SuiteWorkspace workspace(env);
    workspace.createSuiteDatabase();
    workspace.createPlanDatabase();
    // Read before the run so both output streams can be searched for it afterwards.
    const QString secret = FirebirdTestTarget::credentials().password;

    const ConfigRun run = runConfig();
    EXPECT_EQ(run.code, zolt::cli::ExitCode::Ok) << run.err.toStdString();
    // With no TERMINAL_SERVICES entry, the program folder's own ZOLT.INI is reported.
    EXPECT_EQ(run.values.value("zolt_ini"), env.programFolder() + QStringLiteral("ZOLT.INI"));
    EXPECT_EQ(run.values.value("zolt_ini_copia_usuario"), QStringLiteral("não"));
    EXPECT_EQ(run.values.value("ZOLT.Ano"), QStringLiteral("2014"));
    EXPECT_EQ(run.values.value("ZOLT.DLL"), QStringLiteral("(ausente)"));
    EXPECT_EQ(run.values.value("banco_usuario"), FirebirdTestTarget::credentials().user);
    EXPECT_TRUE(run.values.value("banco_senha").startsWith(QStringLiteral("(oculta")));
    // The Windows-style path uses backslashes and takes ARQ2014 from Ano=2014; the .local form of
    // the same folder uses "/".
    EXPECT_EQ(run.values.value("caminho.D"), workspace.base() + QStringLiteral("ARQ2014\\"));
    EXPECT_EQ(run.values.value("caminho.D.local"), workspace.base() + QStringLiteral("ARQ2014/"));
    EXPECT_EQ(run.values.value("caminho.RTM.local"), workspace.base() + QStringLiteral("RTM/"));
    EXPECT_EQ(run.values.value("banco.ZOLT2014.FDB.abre"), QStringLiteral("sim"));
    EXPECT_EQ(run.values.value("banco.TCE_PCASP.FDB.abre"), QStringLiteral("sim"));
    // All 21 path codes must each get a caminho line in the full report.
    for (const char *code :
         {"D",   "B",    "DA",   "BA", "B2A", "B3A", "B4A", "TD", "TB",  "BK", "BKA",
          "BKT", "BKAD", "BKAB", "AP", "TPD", "TPB", "DE",  "DI", "RTM", "EXE"}) {
        EXPECT_TRUE(run.values.contains(QStringLiteral("caminho.") + QLatin1String(code))) << code;
    }
    // A password has to exist for its absence from both streams to be checked.
    ASSERT_FALSE(secret.isEmpty());
    EXPECT_FALSE(run.out.contains(secret));
    EXPECT_FALSE(run.err.contains(secret));
}

TEST(ConfigCommand, OneCodeAndPerUserCopy)
{
    ConfigTestEnvironment env;
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=2014\nTERMINAL_SERVICES=S\n"
                                    "Caminho_Base_Dados=C:\\ZOLT_8\\\n"));
    // --code shows that code's folder and nothing else.
    const ConfigRun one = runConfig({QStringLiteral("--code"), QStringLiteral("td")});
    EXPECT_EQ(one.values.value("caminho.td"), QStringLiteral(R"(C:\ZOLT_8\TABDEF\)"));
    EXPECT_EQ(one.values.value("caminho.td.local"), QStringLiteral("C:/ZOLT_8/TABDEF/"));
    // Only the path and its .local form are printed, with no file, key or database lines.
    EXPECT_EQ(one.names.size(), 2) << one.names.join(' ').toStdString();
    EXPECT_EQ(one.code, zolt::cli::ExitCode::Ok);

    const ConfigRun run = runConfig();
    // TERMINAL_SERVICES=S makes the command read the per-user copy instead of the program folder's
    // file.
    EXPECT_EQ(run.values.value("zolt_ini"), env.perUserFolder() + QStringLiteral("ZOLT.INI"));
    EXPECT_EQ(run.values.value("zolt_ini_copia_usuario"), QStringLiteral("sim"));
    // The databases of a Windows installation are not on this machine: a clean failure.
    EXPECT_EQ(run.values.value("banco.ZOLT2014.FDB.abre"), QStringLiteral("não"));
    // The database failure alone is enough to make the run end with Failure.
    EXPECT_EQ(run.code, zolt::cli::ExitCode::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Base de Dados do sistema não encontrada")));
}

TEST(ConfigCommand, BadConfigurationEndsWithTheMessageAndAFailureCode)
{
    ConfigTestEnvironment env;
    // No ZOLT.INI has been written yet, so locating it fails.
    ConfigRun run = runConfig();
    EXPECT_EQ(run.code, zolt::cli::ExitCode::Failure);
    EXPECT_EQ(run.values.value("zolt_ini"), QStringLiteral("(não encontrado)"));
    EXPECT_TRUE(run.err.contains(QStringLiteral("ZOLT.INI não encontrado na pasta ") +
                                 env.programFolder()));
    // Without a configuration, no path code is reported at all.
    EXPECT_TRUE(run.names.filter(QStringLiteral("caminho.")).isEmpty());

    // Non-numeric year and a base whose year folder cannot be made: every code is still shown.
    env.writeZoltIni(QStringLiteral("[ZOLT]\nAno=abcd\nCaminho_Base_Dados=%1nao-existe/\n")
                         .arg(env.dataFolder()));
    // With Ano=abcd, caminho.D is still built from the raw text, as ARQabcd\. DA and DE show
    // "(erro)", and both problems reach err.
    run = runConfig();
    EXPECT_EQ(run.code, zolt::cli::ExitCode::Failure);
    EXPECT_EQ(run.values.value("caminho.DA"), QStringLiteral("(erro)"));
    EXPECT_EQ(run.values.value("caminho.DE"), QStringLiteral("(erro)"));
    EXPECT_EQ(run.values.value("caminho.D"),
              env.dataFolder() + QStringLiteral("nao-existe/ARQabcd\\"));
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("\"abcd\" não é um número inteiro válido (Ano do ZOLT.INI).")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Não é possível criar o diretório: ") +
                                 env.dataFolder() +
                                 QStringLiteral("nao-existe/ARQabcd\\EXPORTA\\")));

    // "--code" with no value after it is a usage error, not a configuration failure.
    run = runConfig({QStringLiteral("--code")});
    EXPECT_EQ(run.code, zolt::cli::ExitCode::BadUsage);
}
