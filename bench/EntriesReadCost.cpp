// What the accounting entries cost on a workspace (the demo at scale 50 is the yardstick):
//   floor      one ordered read of the month's journal lines joined to the plan, one element
//              written per line: the least any way of writing the document can cost;
//   set        the document with one account-detail statement per kind for the period;
//   per-entry  the document with one statement per entry and kind.
// Each runs in a child process of its own, so that its peak memory is its own. Not a test:
//   ZOLT_HOME=<workspace> build/bench/bench_entries_read_cost [month] [entity] [modes...]
#include "cli/PlanEngine.h"
#include "data/FirebirdConnection.h"
#include "data/RunSnapshot.h"
#include "sagres/CourtTables.h"
#include "sagres/DiagnosticTrace.h"
#include "sagres/DocumentWriter.h"
#include "sagres/EntityScope.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/SuiteLookup.h"
#include "sagres/documents/LancamentosContabeis.h"
#include "shell/config/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zolt;

namespace {

// The state that open fills and that floorRead and document share: the suite connection, the plan
// engine, and the run context for the chosen month and entity.
struct Workspace
{
    std::unique_ptr<data::FirebirdConnection> connection;
    std::shared_ptr<const pcasp::IPCASP> engine;
    sagres::RunContext run;
};

// Loads the workspace from ZOLT_HOME, opens its suite database and plan engine, and fills in the
// run context. The year comes from the first CADCLI row and the unit from the TABEMPRESA row of
// the entity. The names and CPFs are fixed values for the bench.
void open(Workspace &w, const QString &month, const QString &entity, const QString &out)
{
    const config::Workspace workspace = config::Workspace::load();
    w.connection = workspace.openSuiteDatabase();
    w.engine = cli::openPlanEngine(w.connection->database(), workspace);
    sagres::SuiteLookup lookup(w.connection->database());
    sagres::RunContext &run = w.run;
    run.exerciseYear = lookup.scalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI")).toString();
    run.entity = entity;
    // entity.toInt() gives 0 for text that is not a number, so the lookup then searches for
    // EMPRESA 0.
    run.unit = lookup
                   .scalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?"),
                           {entity.toInt()})
                   .toString();
    run.entityName = QStringLiteral("BENCHMARK");
    run.cpfContador = QStringLiteral("111.444.777-35");
    run.cpfGestor = QStringLiteral("529.982.247-25");
    // Dereferences the optional without a test, so month must be text that Period::fromText
    // accepts for that year.
    run.period = *sagres::Period::fromText(month, run.yearNumber());
    run.entities = sagres::EntityScope::compute(lookup, run.entity, run.unit, true);
    // The trailing slash is kept; both floorRead and the document write their files under this
    // folder, and child adds up its file sizes.
    run.CaminhoTXT = out + QLatin1Char('/');
}

// One ordered read of the lines and one element per line.
qint64 floorRead(Workspace &w)
{
    sagres::SqlQueryRunner queries(w.connection->database());
    const sagres::RunContext &run = w.run;
    sagres::DocumentWriter doc(QDir(run.CaminhoTXT).filePath(QStringLiteral("Piso.xml")),
                               run.namespaceBase);
    doc.beginRoot(QStringLiteral("lan:LancamentosContabeis"),
                  QStringLiteral("LancamentosContabeis"), {});
    // One statement for the whole month. It reads the journal lines of the entities in scope,
    // joined to the plan and the entity table, and orders them by SEQ_SAGRES and then SEQUENCIA so
    // that the lines of each entry arrive together.
    const auto rows = queries.open(sagres::LayoutQuery{
        QStringLiteral("SELECT A.SEQ_SAGRES, A.BALCO, A.CREDI, A.DEBIT, P.ESPECIFIC FROM "
                       "CONDIA_TCE A INNER JOIN CONPLA_TCE P ON P.BALCO = A.BALCO INNER JOIN "
                       "TABEMPRESA E ON E.EMPRESA = A.UG WHERE A.DATAE >= ") +
            run.period.sqlFrom() + QStringLiteral(" AND A.DATAE <= ") + run.period.sqlTo() +
            run.entities.conditionFor(QStringLiteral("E.EMPRESA")) +
            QStringLiteral(" ORDER BY A.SEQ_SAGRES, A.SEQUENCIA"),
        {}});
    QSqlRecord r;
    qint64 lines = 0;
    // Rows are pulled one at a time into the same record. Each row becomes one element with five
    // text children, the least work a document of these lines can involve.
    while (rows->next(r)) {
        doc.beginElement(QStringLiteral("LancamentoContabilItem"));
        doc.textElement(QStringLiteral("numeroRegiOuLancamento"), r.value(0).toString());
        doc.textElement(QStringLiteral("codigoContContabil"), r.value(1).toString());
        doc.textElement(QStringLiteral("valorCredito"), r.value(2).toString());
        doc.textElement(QStringLiteral("valorDebito"), r.value(3).toString());
        doc.textElement(QStringLiteral("especific"), r.value(4).toString());
        doc.endElement();
        ++lines;
    }
    // Completes the file; the returned count is lines read, not entries.
    doc.commit();
    return lines;
}

// Builds the accounting-entries document with the chosen strategy. The count is the records field
// of the last status line, or 0 when there are no status lines or that field is not a number.
qint64 document(Workspace &w, sagres::EntryStrategy strategy)
{
    sagres::SqlQueryRunner queries(w.connection->database());
    sagres::ErrorLog log;
    sagres::StatusList status;
    // The base monitor, with none of its hooks overridden.
    sagres::RunMonitor quiet;
    sagres::DiagnosticTrace trace;
    // Left as constructed, with nothing loaded; only its cdsFONGRUPO is passed to the document.
    sagres::CourtTables tables;
    sagres::LayoutRunner runner(w.run, log, status, queries, quiet);
    sagres::LancamentosContabeis(runner, w.engine.get(), tables.cdsFONGRUPO(), trace, strategy)
        .Gera_LancamentosContabeis();
    return status.lines().isEmpty() ? 0 : status.lines().last().records.toLongLong();
}

// Runs inside the forked child process. It builds its own QCoreApplication with a fixed argument
// list, performs one mode, prints its line, and sends the elapsed seconds back through the pipe
// descriptor report. The parent reads that number for the ratios.
int child(const QString &mode, const QString &month, const QString &entity, int report)
{
    int argc = 1;
    char name[] = "bench_entries_read_cost";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir out;
    Workspace w;
    open(w, month, entity, out.path());
    // The timer starts after open, so opening the database and the plan engine is not part of the
    // mode's time.
    QElapsedTimer timer;
    timer.start();
    qint64 count = 0;
    {
        // The snapshot ends before the timer is read, so its close is counted in the time.
        data::RunSnapshot snapshot(w.connection->database());
        if (mode == QLatin1String("floor"))
            count = floorRead(w);
        else
            count = document(w, mode == QLatin1String("set") ? sagres::EntryStrategy::Set
                                                             : sagres::EntryStrategy::PerEntry);
        snapshot.end();
    }
    const double seconds = double(timer.elapsed()) / 1000.0;
    qint64 bytes = 0;
    for (const QFileInfo &f : QDir(out.path()).entryInfoList(QDir::Files))
        bytes += f.size();
    std::printf("%-9s %8.2f s  %8lld %-9s %7.1f MB escritos\n", qPrintable(mode), seconds,
                static_cast<long long>(count),
                mode == QLatin1String("floor") ? "linhas" : "lançam.", double(bytes) / (1 << 20));
    std::fflush(stdout);
    // Exactly sizeof(double) bytes go to the parent; a short write turns into exit code 1.
    if (write(report, &seconds, sizeof seconds) != sizeof seconds)
        return 1;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString month = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("01");
    const QString entity = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1");
    QStringList modes;
    for (int i = 3; i < argc; ++i)
        modes << QString::fromLocal8Bit(argv[i]);
    // With no modes given, all three run in order: floor, set, per-entry.
    if (modes.isEmpty())
        modes = {QStringLiteral("floor"), QStringLiteral("set"), QStringLiteral("per-entry")};

    QHash<QString, double> seconds;
    for (const QString &mode : modes) {
        int report[2];
        if (pipe(report) != 0)
            return 1;
        // Flushing before fork keeps text still buffered in the parent from being printed a second
        // time by the child.
        std::fflush(stdout);
        const pid_t pid = fork();
        // In the child, the read end is closed and the mode is run. _exit then ends the child
        // without running the parent's exit handlers. Any exception is printed and leaves code at
        // 1.
        if (pid == 0) {
            close(report[0]);
            int code = 1;
            try {
                code = child(mode, month, entity, report[1]);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(mode), e.what());
            } catch (...) {
                std::fprintf(stderr, "%s: falhou\n", qPrintable(mode));
            }
            _exit(code);
        }
        // The parent closes its copy of the write end, so that read returns short rather than
        // waiting when the child dies without writing.
        close(report[1]);
        int status = 0;
        rusage usage{};
        // wait4 returns the child's own resource use. On Linux ru_maxrss is in kilobytes, hence
        // the division by 1024 to give MB.
        wait4(pid, &status, 0, &usage);
        double taken = 0;
        const bool told = read(report[0], &taken, sizeof taken) == sizeof taken;
        close(report[0]);
        // A child that crashes, exits nonzero, or sends no time stops the remaining modes, and the
        // program exits with 1.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told)
            return 1;
        std::printf("%-9s pico de memória %.1f MB\n", qPrintable(mode),
                    double(usage.ru_maxrss) / 1024.0);
        seconds.insert(mode, taken);
    }
    // A ratio is printed only when both modes ran and the second took more than zero seconds.
    // Example: set 12.0 s and floor 3.0 s print 4.0.
    const auto ratio = [&](const char *a, const char *b) {
        const QString x = QString::fromLatin1(a), y = QString::fromLatin1(b);
        if (seconds.contains(x) && seconds.contains(y) && seconds.value(y) > 0)
            std::printf("%s / %s = %.1f\n", a, b, seconds.value(x) / seconds.value(y));
    };
    ratio("set", "floor");
    ratio("per-entry", "set");
    return 0;
}
