#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>

namespace zolt::cli {

// Where a run's time goes, for the benchmarks: off unless asked for with
// QT_LOGGING_RULES="zolt.cli.phases.info=true"; one line per phase on the error stream,
// "fase<TAB>name<TAB>milliseconds".
Q_DECLARE_LOGGING_CATEGORY(lcCliPhases)

// The phases of a generation run as the command line sees them: the checks (up to the first
// layout), each document, and the rest (the records of what was sent, the error log).
class RunPhaseLog
{
public:
    RunPhaseLog();

    void layoutStarted();
    void documentDone(const QString &file);
    void runDone();

private:
    void mark(const QString &phase);

    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_checksDone = false;
};

} // namespace zolt::cli
