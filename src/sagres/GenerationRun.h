#pragma once

#include "sagres/CourtTables.h"
#include "sagres/DeliveryValidation.h"
#include "sagres/DiagnosticTrace.h"
#include "sagres/ErrorLog.h"
#include "sagres/GenerationEnvironment.h"
#include "sagres/GenerationInputs.h"
#include "sagres/GenerationResult.h"
#include "sagres/RunContext.h"
#include "sagres/StatusList.h"
#include "sagres/SuiteLookup.h"

#include <memory>

namespace zolt::shell {
class Prompter;
}

namespace zolt::sagres {

class CheckReportSink;
class LayoutRunner;
class PreGenerationChecks;
class SendMarks;
class RunMonitor;

// One press of "Gerar Arquivos": saves the inputs, resets the error log, runs the consistency
// checks in their places, prepares the run values, builds the documents of the month into the
// month's folder and ends with one message. The window and the command-line tool drive the
// same object; every message and question goes through the Prompter, progress and the chance
// to see "Cancelar" through the RunMonitor, and status lines through statusList().
//
// The run stays on the caller's thread (GenerationWorker gives it a thread of its own). cancel()
// may be called from any thread; the run then stops at its next record, and a statement inside
// the engine is stopped by the run's canceller.
class GenerationRun
{
public:
    GenerationRun(GenerationEnvironment environment, shell::Prompter &prompter,
                  RunMonitor &monitor);
    ~GenerationRun();
    GenerationRun(const GenerationRun &) = delete;
    GenerationRun &operator=(const GenerationRun &) = delete;

    // Never throws for what happens inside the run: a failure is in the result.
    GenerationResult run(const GenerationInputs &inputs);
    void cancel() { m_context.Parar = true; }
    bool isRunning() const { return m_running; }
    // Where the checks' reports go (the window's preview, the tool's PDF files); none: they
    // are not shown. The sink outlives the runs.
    void setReportSink(CheckReportSink *sink) { m_reportSink = sink; }

    // The run values, the status lines, the error log and the court's tables of the last run;
    // they stay until the next one.
    const RunContext &context() const { return m_context; }
    StatusList &statusList() { return m_status; }
    const ErrorLog &errorLog() const { return m_log; }
    const CourtTables &courtTables() const { return m_courtTables; }
    DiagnosticTrace &trace() { return m_trace; }
    // The check of each written document against the schemas; its results stay until the next
    // run.
    DeliveryValidation &validation() { return m_validation; }
    const GenerationEnvironment &environment() const { return m_environment; }
    // The suite connection of the next run: the data module may have reconnected since the
    // window opened (not while a run is going on).
    void setDatabase(const QSqlDatabase &database);
    // The accounting-plan engine of the next run: a reconnection replaces the data module's.
    void setPlanEngine(std::shared_ptr<const pcasp::IPCASP> engine);

    // The overall progress of a run: one part per layout, the header alone for 13 and 14.
    static int layoutCount(const Period &period) { return period.isClosing() ? 1 : 16; }
    // The month folder's documents, in the order they are built.
    static QStringList documentFiles();

private:
    struct Outcome;

    void loadContext(const GenerationInputs &inputs);
    Outcome runSteps(PreGenerationChecks &checks);
    bool computeEntityScope(Outcome &outcome);
    bool confirmReferenceReset();
    void prepareRunValues();
    bool prepareOutput(Outcome &outcome);
    SendMarks buildDocuments();
    bool askToStop(const QString &text);
    void endOfRun(GenerationResult &result);
    void recordFailure(GenerationResult &result);

    GenerationEnvironment m_environment;
    shell::Prompter &m_prompter;
    RunMonitor &m_monitor;
    SuiteLookup m_lookup;
    GenerationInputs m_inputs;
    RunContext m_context;
    ErrorLog m_log;
    StatusList m_status;
    CourtTables m_courtTables;
    DiagnosticTrace m_trace;
    DeliveryValidation m_validation;
    bool m_running = false;
    CheckReportSink *m_reportSink = nullptr;
};

} // namespace zolt::sagres
