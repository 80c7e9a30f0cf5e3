/*
 * Tests batch generation, several months times several entities, by running the CLI in process on
 * the demo workspace. It also tests the static helpers of `BatchGeneration`. `worst` folds exit
 * codes into the most severe one, and `requested` tells batch arguments from a single run.
 */
#include "cli/BatchGeneration.h"
#include "../app/DemoWorkspaceSuite.h"
#include "cli/CliApplication.h"
#include "cli/ExitCode.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zolt;
using cli::BatchGeneration;

namespace {

struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

// Streams are flushed so the strings hold all output before they are checked.
CliRun runCli(const QStringList &arguments)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = cli::CliApplication().run(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

class BatchOnTheDemo : public test::DemoWorkspaceSuite
{
protected:
    // `ZOLT_CLI` is set for each test and removed in `TearDown`, in reverse order to the base
    // suite's setup.
    void SetUp() override
    {
        DemoWorkspaceSuite::SetUp();
        qputenv("ZOLT_CLI", ZOLT_CLI_PATH);
    }
    void TearDown() override
    {
        qunsetenv("ZOLT_CLI");
        DemoWorkspaceSuite::TearDown();
    }

    // Fixed accountant and manager, with `--answers continue` so no question stops a run.
    static CliRun batch(const QString &months, const QString &entities, const QString &out)
    {
        return runCli({"generate", "--month", months, "--entity", entities, "--accountant",
                       "111.444.777-35", "--manager", "529.982.247-25", "--out", out, "--answers",
                       "continue"});
    }
};

} // namespace

// Every entity over a quarter, one of its runs made to fail (its month folder's place is taken
// by a file): the others all run, each entity under its own folder, one table at the end, and
// the exit code is the failure's.
TEST_F(BatchOnTheDemo, OneFailingRunStopsNothingElse)
{
    const QString out = filePath(QStringLiteral("lote"));
    // A plain file named "2" takes the place of month 2's folder of entity 2, so only that run,
    // entity 2 month 02, can fail.
    ASSERT_TRUE(QDir().mkpath(out + "/entidade-2"));
    QFile blocker(out + "/entidade-2/2");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CliRun run = batch("01-03", "all", out);
    EXPECT_EQ(run.code, cli::ExitCode::Failure) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // One header line plus 4 entities times 3 months gives 13 lines.
    ASSERT_EQ(lines.size(), 1 + 4 * 3) << run.out.toStdString();
    EXPECT_EQ(lines.first(), "Entidade\tMês\tSituação\tErros\tTempo");
    for (const QString &line : lines.mid(1)) {
        const QStringList cells = line.split('\t');
        ASSERT_EQ(cells.size(), 5) << line.toStdString();
        if (cells[0] == "2" && cells[1] == "02") {
            EXPECT_TRUE(cells[2] != "gerado corretamente" && cells[2] != "gerado com erros")
                << line.toStdString();
            continue;
        }
        EXPECT_TRUE(cells[2] == "gerado corretamente" || cells[2] == "gerado com erros")
            << line.toStdString();
        // The folder uses the month as a number ("02" becomes 2, e.g. `lote/entidade-1/2`), while
        // the log name keeps it as typed: `GERACAO_02.LOG`.
        const QString folder =
            QStringLiteral("%1/entidade-%2/%3").arg(out, cells[0]).arg(cells[1].toInt());
        EXPECT_TRUE(QFile::exists(folder + "/LancamentosContabeis.xml")) << folder.toStdString();
        EXPECT_TRUE(QFile::exists(
            QStringLiteral("%1/entidade-%2/GERACAO_%3.LOG").arg(out, cells[0], cells[1])));
    }
}

// Bad requests are refused before any run, with nothing written.
TEST_F(BatchOnTheDemo, RefusesBadRanges)
{
    const QString out = filePath(QStringLiteral("recusado"));
    ASSERT_TRUE(QDir().mkpath(out));
    const struct
    {
        QString months, entities;
        const char *message;
    } cases[] = {
        {"13-02", "1,2", "Intervalo de meses inválido: 13-02"},
        {"01-15", "1,2", "Intervalo de meses inválido: 01-15"},
        {"01,xx", "1,2", "Mês inválido na lista: xx"},
        {"01-03", "1,99", "A entidade 99 não existe (TABEMPRESA)."},
        {"01-03", "1,a", "Entidade inválida na lista: a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = batch(c.months, c.entities, out);
        EXPECT_EQ(run.code, cli::ExitCode::BadUsage);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
    // A refusal happens before any run, so after all cases the output folder is still empty.
    EXPECT_TRUE(QDir(out).isEmpty());
}

TEST(BatchGeneration, WorstOutcomeAndWhatIsABatch)
{
    using cli::ExitCode;
    EXPECT_EQ(BatchGeneration::worst({ExitCode::Ok, ExitCode::NothingToExport}),
              ExitCode::NothingToExport);
    EXPECT_EQ(BatchGeneration::worst({ExitCode::NothingToExport, ExitCode::GeneratedWithErrors}),
              ExitCode::GeneratedWithErrors);
    EXPECT_EQ(BatchGeneration::worst({ExitCode::Failure, ExitCode::StoppedByCheck}),
              ExitCode::Failure);
    // A code of -1 folds to `Interrupted`, even beside `Ok`.
    EXPECT_EQ(BatchGeneration::worst({ExitCode::Ok, -1}), ExitCode::Interrupted);
    EXPECT_TRUE(BatchGeneration::requested({"--month", "01-12", "--entity", "1"}));
    EXPECT_TRUE(BatchGeneration::requested({"--month=06", "--entity=all"}));
    EXPECT_TRUE(BatchGeneration::requested({"--month", "06", "--entity", "1,2"}));
    // One month and one entity is a single run, not a batch; a range, a list or "all" makes a
    // batch.
    EXPECT_FALSE(BatchGeneration::requested({"--month", "06", "--entity", "1"}));
}
