// Compares the time of the consistency checks of a run with the time of the January delivery of
// the auxiliary registers document, on a demo workspace (scale 50 by default: a state capital).
// The checks must take less. Not a test: run it by hand,
//   build/bench/bench_checks_cost [scale] [runs]
// The checks' reports are written as PDF files, as the command-line tool does.
#include "cli/PlanEngine.h"
#include "data/FirebirdConnection.h"
#include "data/FirebirdEnvironment.h"
#include "demo/DemoWorkspace.h"
#include "sagres/CourtTables.h"
#include "sagres/EntityScope.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationRun.h"
#include "sagres/RunMonitor.h"
#include "sagres/SuiteLookup.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/PdfReportSink.h"
#include "sagres/checks/PreGenerationChecks.h"
#include "shell/ScriptedPrompter.h"
#include "shell/config/Workspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace zolt;

namespace {

// The moments of a run: the auxiliary registers start with the first layout and end where the
// accounting entries begin (or with the run, when they are not built).
struct Clock : sagres::RunMonitor
{
    // Started by timeRun just before run.run, so every moment below is in nanoseconds since the
    // run began.
    QElapsedTimer timer;
    // Stays at -1 until a layout title arrives. timeRun treats -1 as a run that never reached the
    // document.
    qint64 firstLayout = -1;
    qint64 ended = -1;
    // The first title of the run marks where the document starts. The first title beginning with
    // "LANCAMENTO CONTABIL" marks where it ends, so the accounting entries fall outside the
    // measured span. Later matching titles leave both moments unchanged.
    void layoutTitle(const QString &title) override
    {
        if (firstLayout < 0)
            firstLayout = timer.nsecsElapsed();
        if (ended < 0 && title.startsWith(QLatin1String("LANCAMENTO CONTABIL")))
            ended = timer.nsecsElapsed();
    }
    // Runs at the end of the run. It closes the span only when no accounting-entries layout has
    // already closed it, so a run without entries is timed up to its end.
    void runEnded() override
    {
        if (ended < 0)
            ended = timer.nsecsElapsed();
    }
};

// Holds only the document's span in milliseconds; main reads it as documentMs.
struct Times
{
    double documentMs = 0;
};

// Performs one complete January generation for exercise 2016 on the workspace that Workspace::load
// finds. It returns how long the document took from its first layout to its end. Any run that
// fails, is stopped by a check, or never starts a layout ends the whole program with exit code 1.
Times timeRun(QSqlDatabase db, const QString &out)
{
    shell::ScriptedPrompter prompter;
    Clock clock;
    sagres::PdfReportSink reports;
    const config::Workspace workspace = config::Workspace::load();
    sagres::GenerationEnvironment environment =
        sagres::GenerationEnvironment::fromWorkspace(workspace, db, QStringLiteral("2016"));
    // The accounting entries that follow need the plan's engine, as in the command-line tool.
    environment.PCASP_OBJ = cli::openPlanEngine(db, workspace);
    sagres::GenerationRun run(std::move(environment), prompter, clock);
    // qEnvironmentVariableIsEmpty is true when NOPDF is unset or empty. Setting NOPDF to any text
    // leaves the run with no report sink, so no PDFs are written. timeChecks follows the same
    // rule, which keeps the two measures comparable.
    if (qEnvironmentVariableIsEmpty("NOPDF"))
        run.setReportSink(&reports);
    sagres::GenerationInputs inputs;
    inputs.month = QStringLiteral("01");
    inputs.entity = QStringLiteral("1");
    inputs.entityName = QStringLiteral("PREFEITURA");
    inputs.unit = QStringLiteral("201034");
    inputs.cpfContador = QStringLiteral("111.444.777-35");
    inputs.cpfGestor = QStringLiteral("529.982.247-25");
    inputs.basePath = out;
    inputs.user = QStringLiteral("bench");
    // Continue keeps the run going through its questions instead of waiting for an answer.
    inputs.answers = sagres::QuestionPolicy::Continue;
    // The timer starts after all setup, so loading the workspace and opening the plan engine are
    // not counted.
    clock.timer.start();
    const sagres::GenerationResult result = run.run(inputs);
    // A run that stops here has no meaningful document span. Exiting keeps a bogus ratio from
    // being printed.
    if (result.status == sagres::GenerationResult::Status::Failure ||
        result.status == sagres::GenerationResult::Status::StoppedByCheck ||
        clock.firstLayout < 0) {
        std::fprintf(stderr, "a execução não chegou ao documento: %s\n",
                     qPrintable(result.failureMessage));
        std::exit(1);
    }
    // Example: a first layout at 2,000,000,000 ns and the entries at 5,500,000,000 ns give 3500
    // ms.
    return {double(clock.ended - clock.firstLayout) / 1e6};
}

// Checks 2 to 30 on their own, with the run values of a January delivery, as the run calls
// them (its January stamping and document aside).
double perCheck[sagres::PreGenerationChecks::Last + 1] = {};

// Rebuilds the run context for the given inputs and calls checks 2 to Last one at a time, each
// with its own timer. It adds each time to the file-wide perCheck, summed across calls, and
// returns their total in milliseconds. Any check whose verdict does not go on ends the program
// with code 1.
double timeChecks(QSqlDatabase db, const sagres::GenerationInputs &inputs)
{
    const sagres::GenerationEnvironment env = sagres::GenerationEnvironment::fromWorkspace(
        config::Workspace::load(), db, QStringLiteral("2016"));
    shell::ScriptedPrompter prompter;
    sagres::PdfReportSink reports;
    sagres::SuiteLookup lookup(db);
    sagres::RunContext run;
    run.exerciseYear = env.exerciseYear;
    run.entity = inputs.entity;
    run.unit = inputs.unit;
    // Dereferences the optional without a test, so inputs.month must be a month that
    // Period::fromText accepts.
    run.period = *sagres::Period::fromText(inputs.month, run.yearNumber());
    sagres::ErrorLog log;
    sagres::CourtTables tables;
    // The report sink is null when NOPDF is set, the same rule as in timeRun.
    sagres::CheckContext context{
        inputs,   env, run,    lookup,
        prompter, log, tables, qEnvironmentVariableIsEmpty("NOPDF") ? &reports : nullptr};
    sagres::PreGenerationChecks checks(context);
    double total = 0;
    for (int number = 2; number <= sagres::PreGenerationChecks::Last; ++number) {
        // The entity scope is computed only when check 16 is reached and before its timer starts.
        // It is therefore excluded from check 16's time, and it stays set for checks 16 onward.
        if (number == 16) {
            run.entities = sagres::EntityScope::compute(lookup, run.entity, run.unit, true);
        }
        QElapsedTimer timer;
        timer.start();
        const sagres::CheckVerdict verdict = checks.run(number);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // Summed over every call of timeChecks; main divides by runs to print the average per
        // check.
        perCheck[number] += ms;
        total += ms;
        // A check that stops the run would cut the total short, so the comparison is abandoned.
        if (!verdict.goesOn()) {
            std::fprintf(stderr, "a verificação %d interrompeu\n", number);
            std::exit(1);
        }
    }
    return total;
}

// Holds the same January values that timeRun fills in itself, so the checks see the inputs the run
// sees.
sagres::GenerationInputs januaryInputs(const QString &out)
{
    sagres::GenerationInputs inputs;
    inputs.month = QStringLiteral("01");
    inputs.entity = QStringLiteral("1");
    inputs.entityName = QStringLiteral("PREFEITURA");
    inputs.unit = QStringLiteral("201034");
    inputs.cpfContador = QStringLiteral("111.444.777-35");
    inputs.cpfGestor = QStringLiteral("529.982.247-25");
    inputs.basePath = out;
    inputs.user = QStringLiteral("bench");
    inputs.answers = sagres::QuestionPolicy::Continue;
    return inputs;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform has to be set before the QGuiApplication is constructed; offscreen lets the
    // bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    data::FirebirdEnvironment::prepare();
    QGuiApplication app(argc, argv);
    // toInt gives 0 for text that is not a number; the defaults are scale 50 and 3 runs.
    const int scale = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;

    // The demo and every output live here and are removed when dir is destroyed at the end of
    // main.
    QTemporaryDir dir;
    demo::DemoOptions options;
    options.dir = dir.filePath(QStringLiteral("demo"));
    options.scale = scale;
    demo::DemoWorkspace::create(options);
    // Points the Workspace::load calls in timeRun and timeChecks at the demo that was just
    // created.
    qputenv("ZOLT_HOME", options.dir.toLocal8Bit());
    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)), {});
    connection.open();
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);

    // A discarded run, so the first measured run does not pay for cold caches.
    timeRun(connection.database(), out); // warm the caches
    std::vector<double> checks;
    std::vector<double> documents;
    // Checks and document alternate within each iteration, so drift over time affects both alike.
    for (int i = 0; i < runs; ++i) {
        checks.push_back(timeChecks(connection.database(), januaryInputs(out)));
        documents.push_back(timeRun(connection.database(), out).documentMs);
    }
    std::sort(checks.begin(), checks.end());
    std::sort(documents.begin(), documents.end());
    // The median is the middle element after sorting. For 3 runs it is index 1; for 4 runs it is
    // index 2, the upper of the two middle values.
    const double c = checks[checks.size() / 2];
    const double d = documents[documents.size() / 2];
    std::printf("escala %d, %d execuções de janeiro (mediana)\n", scale, runs);
    std::printf("verificações: %.0f ms\n", c);
    std::printf("CadastrosAuxiliares (janeiro, todos os leiautes): %.0f ms\n", d);
    // Example: checks at 800 ms and the document at 2000 ms print 0.40.
    std::printf("verificações / documento: %.2f (limite: abaixo de 1)\n", c / d);
    std::printf("por verificação (média, ms):");
    for (int number = 2; number <= sagres::PreGenerationChecks::Last; ++number)
        std::printf(" %d:%.0f", number, perCheck[number] / runs);
    std::printf("\n");
    // The exit code is 0 only when the median of the checks is strictly below the median of the
    // document.
    return c < d ? 0 : 1;
}
