// Peak memory of one layout as its record count grows: the rows stream from the statement into
// the document, so the peak must stay flat from 10,000 to 400,000 records. Each count runs in
// a child process of its own. Not a test: on a demo workspace of scale 50 (over 1 million
// journal lines),
//   ZOLT_HOME=<workspace> build/bench/bench_layout_stream_memory [counts...]
#include "data/FirebirdConnection.h"
#include "sagres/DocumentWriter.h"
#include "sagres/ErrorLog.h"
#include "sagres/Layout.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/documents/RecordFields.h"
#include "shell/config/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zolt;

namespace {

// The journal's first lines, one element each.
struct JournalLines : sagres::Layout
{
    // The row limit placed in the statement; child sets it from the count it was given.
    int count = 0;
    QString title() const override { return QStringLiteral("LINHAS"); }
    QString name() const override { return QStringLiteral("Linha"); }
    // The run context is not used. FIRST limits the rows, and with no ORDER BY the rows come in
    // whatever order the database returns them.
    std::optional<sagres::LayoutQuery> query(const sagres::RunContext &) const override
    {
        return sagres::LayoutQuery{
            QStringLiteral("SELECT FIRST %1 A.SEQUENCIA, A.BALCO, A.CREDI, A.DEBIT, A.DISCRI "
                           "FROM CONDIA_TCE A")
                .arg(count),
            {}};
    }
    // One Linha element per record, with five text children read from the record by field name.
    void write(const QSqlRecord &r, sagres::DocumentWriter &doc,
               const sagres::RunContext &) override
    {
        doc.beginElement(QStringLiteral("Linha"));
        doc.textElement(QStringLiteral("sequencia"), sagres::fields::text(r, "SEQUENCIA"));
        doc.textElement(QStringLiteral("conta"), sagres::fields::text(r, "BALCO"));
        doc.textElement(QStringLiteral("credito"), sagres::fields::text(r, "CREDI"));
        doc.textElement(QStringLiteral("debito"), sagres::fields::text(r, "DEBIT"));
        doc.textElement(QStringLiteral("historico"), sagres::fields::text(r, "DISCRI"));
        doc.endElement();
    }
};

// Runs in the forked child. It opens the suite database of the workspace in ZOLT_HOME and streams
// count journal lines through the layout runner into Linhas.xml. It prints the record count and
// time with no newline; the parent completes that line with the peak memory.
int child(int count)
{
    int argc = 1;
    char name[] = "bench_layout_stream_memory";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const std::unique_ptr<data::FirebirdConnection> suite =
        config::Workspace::load().openSuiteDatabase();
    data::FirebirdConnection &connection = *suite;
    QTemporaryDir out;
    // Left default-constructed: the query ignores it, and only its namespaceBase is used, for the
    // document.
    sagres::RunContext run;
    sagres::SqlQueryRunner queries(connection.database());
    sagres::ErrorLog log;
    sagres::StatusList status;
    sagres::RunMonitor quiet;
    sagres::LayoutRunner runner(run, log, status, queries, quiet);
    JournalLines layout;
    layout.count = count;
    QElapsedTimer timer;
    // The timer includes creating and committing the document, not only the statement.
    timer.start();
    sagres::DocumentWriter doc(QDir(out.path()).filePath(QStringLiteral("Linhas.xml")),
                               run.namespaceBase);
    doc.beginRoot(QStringLiteral("aux:Linhas"), QStringLiteral("linhas"), {});
    // The runner streams the statement's rows into doc and adds a status line whose records field
    // is printed below.
    runner.run(layout, QStringLiteral("Linhas"), doc);
    doc.commit();
    std::printf("%7d registros em %6.2f s", status.lines().last().records.toInt(),
                double(timer.elapsed()) / 1000.0);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QList<int> counts;
    // Each argument is one row count; toInt gives 0 for text that is not a number.
    for (int i = 1; i < argc; ++i)
        counts << QString::fromLocal8Bit(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {10000, 100000, 400000};
    for (const int count : counts) {
        // Flushing before fork keeps the parent's buffered output from being printed again by the
        // child.
        std::fflush(stdout);
        const pid_t pid = fork();
        // The child exits with _exit and the code from child. An exception is printed and leaves
        // code at 1.
        if (pid == 0) {
            int code = 1;
            try {
                code = child(count);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%d: %s\n", count, e.what());
            } catch (...) {
                std::fprintf(stderr, "%d: falhou\n", count);
            }
            _exit(code);
        }
        int status = 0;
        rusage usage{};
        // wait4 returns the child's own peak; on Linux ru_maxrss is in kilobytes, so dividing by
        // 1024 gives MB.
        wait4(pid, &status, 0, &usage);
        // The first count that fails stops the remaining counts, and the program exits with 1.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
        std::printf(", pico de memória %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    }
    return 0;
}
