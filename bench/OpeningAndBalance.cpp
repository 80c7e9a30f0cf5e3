// Times the analyses of the opening-entry corrections and the month-by-month balance of an
// account on a demo workspace (with the opening-entry faults applied). Not a test: run it by
// hand,
//   build/bench/bench_opening_and_balance [scale] [workspace folder to reuse]
// Each measure is the median of five runs after one warm-up run.
#include "corrections/AccountBalanceCheck.h"
#include "corrections/OpeningBankTypeAnalysis.h"
#include "corrections/OpeningUnitAnalysis.h"
#include "data/FirebirdConnection.h"
#include "data/FirebirdEnvironment.h"
#include "demo/DemoOpeningFaults.h"
#include "demo/DemoWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zolt;

namespace {

// Runs work once untimed as a warm-up, then five timed runs; sorting the five times and taking
// index 2 gives the median, and *result keeps the value of the last timed run.
double medianMs(const std::function<int()> &work, int *result)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        *result = work();
        // nsecsElapsed divided by a million gives milliseconds with fractions, so 2,500,000 ns is
        // 2.5 ms.
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Returns the first column of the first row as a number, or -1 when the query fails or yields no
// row, so a failure can be told from a zero count.
qint64 count(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    data::FirebirdEnvironment::prepare();
    QCoreApplication app(argc, argv);
    // A first argument that is not a number converts to 0, giving scale 0; without an argument the
    // scale is 50.
    const int scale = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;
    // The temporary folder is removed when dir goes out of scope, so a workspace built in it lasts
    // only for this run unless a folder to reuse is passed.
    QTemporaryDir dir;
    demo::DemoOptions options;
    options.scale = scale;
    const bool reuse = argc > 2;
    options.dir = reuse ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("demo"));
    // The workspace is built when no folder is given or when the given folder lacks the suite
    // database file.
    if (!reuse || !QFile::exists(demo::DemoWorkspace::suiteDatabaseFile(options))) {
        std::printf("creating the demo workspace at scale %d ...\n", scale);
        std::fflush(stdout);
        demo::DemoWorkspace::create(options);
    }
    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)), {});
    connection.open();
    const QSqlDatabase db = connection.database();
    // The faults are applied only when the count is exactly 0: a failed query returns -1 and
    // leaves them unapplied, and a reused folder that already has the rows skips them.
    if (count(db, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE NDOC = '990001'")) == 0)
        demo::DemoOpeningFaults::apply(db, options.year);
    std::printf("journal lines: %lld, commitments: %lld\n",
                count(db, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE")),
                count(db, QStringLiteral("SELECT COUNT(*) FROM DESPES")));

    int found = 0;
    double ms = medianMs(
        [&] { return int(corrections::OpeningBankTypeAnalysis::analyse(db).size()); }, &found);
    std::printf("bank account types analysis: %8.1f ms (%d differences)\n", ms, found);
    ms = medianMs(
        [&] {
            const auto result = corrections::OpeningUnitAnalysis::analyse(db);
            return int(result.differences.size() + result.notFound.size());
        },
        &found);
    std::printf("carried-over units analysis: %8.1f ms (%d rows listed)\n", ms, found);
    for (const char *account : {"111110200", "631100000", "621200000"}) {
        ms = medianMs(
            [&] {
                // The TABEMPRESA value is read inside the timed work, so every measured run
                // includes that query too; -1 is passed on when it fails.
                return int(corrections::AccountBalanceCheck::query(
                               db, QString::fromLatin1(account),
                               corrections::AccountBalanceCheck::Scope::ManagingUnit,
                               int(count(db, QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA "
                                                            "WHERE EMPRESA = 1"))))
                               .size());
            },
            &found);
        std::printf("balance of %s (consolidated): %8.1f ms (%d rows)\n", account, ms, found);
    }
    return 0;
}
