#pragma once

#include "sagres/ErrorLog.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationInputs.h"
#include "sagres/GenerationResult.h"
#include "sagres/StatusList.h"

#include <QObject>
#include <QSqlDatabase>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

namespace zolt::data {
class FirebirdConnection;
}
namespace zolt::shell {
class Prompter;
}

namespace zolt::sagres {

class CheckReportSink;
class GenerationRun;

// Runs a GenerationRun on a thread of its own, over a connection that thread opens itself
// (a Qt connection belongs to the thread that opened it). The object lives on the thread that
// drives it (the window's, or the command-line tool's main thread) and is the run's view there:
// progress and status lines arrive as queued signals, and each question, message and report of
// the run is put to the driver's Prompter and report sink on the driver's thread while the run
// waits for the answer. The driver's thread never waits for the run; it only has to keep its
// event loop going.
//
// cancel() (the window's "Cancelar", Ctrl+C) reaches the run at once: its next record, or the
// statement the engine is running, which the run's canceller stops.
class GenerationWorker : public QObject
{
    Q_OBJECT
public:
    // Opens the run's own connection to the suite database; called on the run's thread, which
    // closes it when the run ends. Throws data::DatabaseError when it cannot.
    using ConnectionOpener = std::function<std::unique_ptr<data::FirebirdConnection>()>;

    // environment: everything but the connection, which the run opens with open.
    GenerationWorker(GenerationEnvironment environment, ConnectionOpener open,
                     shell::Prompter &prompter, QObject *parent = nullptr);
    ~GenerationWorker() override;

    // Where the checks' reports go; none: they are not shown. The sink outlives the runs.
    void setReportSink(CheckReportSink *sink) { m_reportSink = sink; }
    // The engine of the next run (a reconnection of the data module replaces it).
    void setPlanEngine(std::shared_ptr<const pcasp::IPCASP> engine);
    // How the next run opens its connection.
    void setConnectionOpener(ConnectionOpener open);
    const GenerationEnvironment &environment() const { return m_environment; }

    // Starts a run; false when one is already under way. finished() tells its end.
    bool start(const GenerationInputs &inputs);
    // Starts a run and handles the driver's events until it ends (the command-line tool).
    GenerationResult runAndWait(const GenerationInputs &inputs);
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }
    // "Cancelar" or Ctrl+C since the run started.
    bool cancelRequested() const;

    // The status lines as the run reported them, and the error log of the last run (complete
    // once it has finished).
    StatusList &statusList() { return m_status; }
    const ErrorLog &errorLog() const { return m_log; }
    const std::optional<GenerationResult> &lastResult() const { return m_result; }

signals:
    void errorLogReset();
    void runStarted(int layouts);
    void runEnded();
    void layoutTitle(const QString &title);
    void recordsStarted(int total);
    void recordsDone(int done);
    void layoutDone();
    // A document's status lines are final (it is complete on disk, or had nothing to write);
    // sawCancel: the run had seen a cancel by then, and the document does not count.
    void documentFinished(bool sawCancel);
    void finished(const zolt::sagres::GenerationResult &result);

private:
    class Bridge;
    void execute(const GenerationInputs &inputs);
    void threadFinished();

    GenerationEnvironment m_environment;
    ConnectionOpener m_open;
    shell::Prompter &m_prompter;
    CheckReportSink *m_reportSink = nullptr;
    StatusList m_status;
    ErrorLog m_log;
    std::optional<GenerationResult> m_result;
    QThread *m_thread = nullptr;

    // The run under way, for cancel(); set and cleared on the run's thread.
    std::mutex m_runMutex;
    GenerationRun *m_run = nullptr;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_closing{false};               // the driver goes away: nothing more is asked
    std::optional<GenerationResult> m_finishedResult; // handed over under m_runMutex
    ErrorLog m_finishedLog;
};

} // namespace zolt::sagres
