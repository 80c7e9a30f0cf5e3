// Measures what the generation window's progress display costs during a run: the same
// January delivery on a demo workspace, once with no display and once with the window's
// progress bars and title (offscreen), several times each. Not a test: run it by hand,
//   build/bench/bench_generation_ui_cost [scale] [runs]
#include "app/QtRunMonitor.h"
#include "data/FirebirdConnection.h"
#include "data/FirebirdEnvironment.h"
#include "demo/DemoWorkspace.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationRun.h"
#include "shell/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <cstdio>

using namespace zolt;

namespace {
// Runs one complete January generation for exercise 2016 with the given monitor and returns its
// wall time in milliseconds. The result of the run is not checked, so a run that fails is timed as
// well.
double timeRun(QSqlDatabase db, const QString &out, sagres::RunMonitor &monitor)
{
    shell::ScriptedPrompter prompter;
    prompter.setDefaultAnswer(1);
    sagres::GenerationRun run(sagres::GenerationEnvironment::fromWorkspace(
                                  config::Workspace::load(), db, QStringLiteral("2016")),
                              prompter, monitor);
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
    QElapsedTimer timer;
    timer.start();
    run.run(inputs);
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    // This must be set before QApplication is constructed for the offscreen platform to be used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    data::FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    // The default scale here is 10, not the 50 used by the other benches.
    const int scale = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;

    QTemporaryDir dir;
    demo::DemoOptions options;
    options.dir = dir.filePath(QStringLiteral("demo"));
    options.scale = scale;
    demo::DemoWorkspace::create(options);
    qputenv("ZOLT_HOME", options.dir.toLocal8Bit());
    data::FirebirdConnection connection(
        data::DatabaseLocation::embedded(demo::DemoWorkspace::suiteDatabaseFile(options)), {});
    connection.open();
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);

    // The widgets are shown, even offscreen, so the monitor's updates reach visible widgets as
    // they do in the window.
    QProgressBar all;
    QProgressBar part;
    QLabel title;
    all.show();
    part.show();
    title.show();
    sagres::RunMonitor plain;
    app::QtRunMonitor window(&all, &part, &title);

    // A discarded run with the plain monitor warms the caches for both measures.
    timeRun(connection.database(), out, plain); // warm the caches
    double plainMs = 0;
    double windowMs = 0;
    // Plain and window runs alternate, so drift over time affects both averages alike.
    for (int i = 0; i < runs; ++i) {
        plainMs += timeRun(connection.database(), out, plain);
        windowMs += timeRun(connection.database(), out, window);
    }
    plainMs /= runs;
    windowMs /= runs;
    // Example: 1000 ms without the display and 1030 ms with it print +3.0%.
    std::printf("scale %d, %d runs: without display %.1f ms, with the window's display %.1f ms "
                "(%+.1f%%)\n",
                scale, runs, plainMs, windowMs, 100.0 * (windowMs - plainMs) / plainMs);
    return 0;
}
