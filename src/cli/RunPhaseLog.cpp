/*
 * Writes phase timings to the lcCliPhases category, with each phase measured from the end of the
 * previous one and a final line for the whole run.
 */
#include "cli/RunPhaseLog.h"

namespace zolt::cli {

// The category's default threshold is warnings, so these info lines stay off unless the logging
// rules enable them.
Q_LOGGING_CATEGORY(lcCliPhases, "zolt.cli.phases", QtWarningMsg)

RunPhaseLog::RunPhaseLog()
{
    m_clock.start();
}

void RunPhaseLog::layoutStarted()
{
    // Only the first call marks the checks. documentDone calls it too, so the checks are closed
    // before the first document even without a layout signal.
    if (m_checksDone)
        return;
    m_checksDone = true;
    mark(QStringLiteral("verificações"));
}

void RunPhaseLog::documentDone(const QString &file)
{
    layoutStarted();
    mark(file);
}

void RunPhaseLog::runDone()
{
    mark(QStringLiteral("registro do envio"));
    mark(QString()); // the whole run, from the start
}

void RunPhaseLog::mark(const QString &phase)
{
    if (!lcCliPhases().isInfoEnabled())
        return;
    // Example: marks at 120 ms and 450 ms print 120 and 330. The empty phase then prints 450, the
    // total, without moving m_last.
    const qint64 now = m_clock.elapsed();
    if (phase.isEmpty()) {
        qCInfo(lcCliPhases).noquote() << QStringLiteral("fase\ttotal\t%1").arg(now);
        return;
    }
    qCInfo(lcCliPhases).noquote() << QStringLiteral("fase\t%1\t%2").arg(phase).arg(now - m_last);
    m_last = now;
}

} // namespace zolt::cli
