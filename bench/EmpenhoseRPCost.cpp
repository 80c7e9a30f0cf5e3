// Times the commitments document (EmpenhoseRP.xml) on a demo workspace: January (carried-over
// payables of earlier years), June and December (the year's unpaid commitments), each built
// alone with the run's entity filter and numbering, the way a generation run builds it. Not a
// test: run it by hand,
//   build/bench/bench_empenhoserp_cost [scale] [runs] [workspace]
// (scale 50 is a state capital; the demo is created first, which takes a minute or two, unless
// the folder of a 2016 workspace of that scale is given).
#include "data/FirebirdConnection.h"
#include "data/FirebirdEnvironment.h"
#include "demo/DemoWorkspace.h"
#include "sagres/CourtTables.h"
#include "sagres/EntityScope.h"
#include "sagres/ErrorLog.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunContext.h"
#include "sagres/RunMonitor.h"
#include "sagres/RunPreparation.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/StatusList.h"
#include "sagres/SuiteLookup.h"
#include "sagres/documents/EmpenhoseRP.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace zolt;

namespace {

struct Measure
{
    double ms = 0;
    QStringList status;
    QStringList layouts; // "title: query ms + records ms"
    qint64 bytes = 0;
};

// Where a layout's time goes: its statement (until the first record) and its records.
class LayoutClock : public sagres::RunMonitor
{
public:
    void layoutTitle(const QString &title) override
    {
        m_title = title.trimmed();
        m_timer.start();
        m_queryMs = -1;
    }
    void recordsStarted(int) override { m_queryMs = double(m_timer.nsecsElapsed()) / 1e6; }
    void layoutDone() override
    {
        const double total = double(m_timer.nsecsElapsed()) / 1e6;
        const double query = m_queryMs < 0 ? total : m_queryMs;
        lines << QStringLiteral("%1: %2 + %3 ms")
                     .arg(m_title)
                     .arg(query, 0, 'f', 0)
                     .arg(total - query, 0, 'f', 0);
    }
    QStringList lines;

private:
    QString m_title;
    QElapsedTimer m_timer;
    double m_queryMs = -1;
};

Measure build(QSqlDatabase db, const sagres::CourtTables &tables, const QString &month,
              const QString &out)
{
    sagres::SuiteLookup lookup(db);
    sagres::RunContext context;
    context.exerciseYear = lookup.scalar(QStringLiteral("SELECT MEXER FROM CADCLI")).toString();
    context.entity = QStringLiteral("1");
    context.entityName = QStringLiteral("PREFEITURA");
    context.unit = QStringLiteral("201034");
    context.cpfContador = QStringLiteral("111.444.777-35");
    context.cpfGestor = QStringLiteral("529.982.247-25");
    context.period = *sagres::Period::fromText(month, context.yearNumber());
    context.entities = sagres::EntityScope::compute(lookup, context.entity, context.unit, true);
    context.TipoNEMPG = sagres::RunPreparation::numberingKind(lookup);
    context.CaminhoTXT = out + QLatin1Char('/');

    sagres::SqlQueryRunner queries(db);
    sagres::ErrorLog log;
    sagres::StatusList status;
    LayoutClock clock;
    sagres::LayoutRunner runner(context, log, status, queries, clock);
    QElapsedTimer timer;
    timer.start();
    // The run reads inside one transaction; statements outside one would each pay for a
    // commit of their own, which is not what a run costs.
    db.transaction();
    sagres::EmpenhoseRP(runner, tables).Gera_EmpenhoseRP();
    db.rollback();
    Measure m;
    m.ms = double(timer.nsecsElapsed()) / 1e6;
    for (const sagres::StatusLine &line : status.lines())
        m.status << QStringLiteral("%1=%2").arg(
            line.element, line.records.isEmpty() ? QStringLiteral("0") : line.records);
    m.layouts = clock.lines;
    m.bytes = QFileInfo(QDir(out).filePath(sagres::EmpenhoseRP::fileName())).size();
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    data::FirebirdEnvironment::prepare();
    QCoreApplication app(argc, argv);
    const int scale = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;

    QTemporaryDir dir;
    demo::DemoOptions options;
    options.dir = dir.filePath(QStringLiteral("demo"));
    options.scale = scale;
    if (argc > 3) {
        // A workspace made before (zolt-tcepi-cli demo --scale 50 --year 2016 --dir ...).
        options.dir = QString::fromLocal8Bit(argv[3]);
        options.year = 2016;
    } else {
        QElapsedTimer creation;
        creation.start();
        demo::DemoWorkspace::create(options);
        std::printf("demo at scale %d created in %.1f s\n", scale,
                    double(creation.elapsed()) / 1000);
    }

    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)), {});
    connection.open();
    sagres::CourtTables tables;
    tables.loadRequired(QDir(options.dir).filePath(QStringLiteral("TABDEF")));
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);

    for (const QString &month :
         {QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("12")}) {
        build(connection.database(), tables, month, out); // warm the caches
        double total = 0;
        Measure last;
        for (int i = 0; i < runs; ++i) {
            last = build(connection.database(), tables, month, out);
            total += last.ms;
        }
        std::printf("month %s: %.1f ms on average of %d runs, %.1f MB, %s\n", qPrintable(month),
                    total / runs, runs, double(last.bytes) / 1e6,
                    qPrintable(last.status.join(QLatin1Char(' '))));
        std::printf("  %s\n", qPrintable(last.layouts.join(QStringLiteral("; "))));
    }
    return 0;
}
