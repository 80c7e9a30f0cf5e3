#include "sagres/GenerationRun.h"

#include "data/DatabaseError.h"
#include "data/RunSnapshot.h"
#include "data/StatementCanceller.h"
#include "data/TerminationRequest.h"
#include "pcasp/PCASPError.h"
#include "sagres/CorrectedReferences.h"
#include "sagres/GenerationError.h"
#include "sagres/GenerationParameters.h"
#include "sagres/LayoutRunner.h"
#include "sagres/RunMonitor.h"
#include "sagres/RunPreparation.h"
#include "sagres/SilentAbort.h"
#include "sagres/SqlQueryRunner.h"
#include "sagres/checks/CheckContext.h"
#include "sagres/checks/PreGenerationChecks.h"
#include "sagres/documents/CadastrosAuxiliares.h"
#include "sagres/documents/EmpenhoseRP.h"
#include "sagres/documents/LancamentosContabeis.h"
#include "sagres/documents/SendMarks.h"
#include "sagres/documents/TermQueries.h"
#include "shell/AppException.h"
#include "shell/Prompter.h"
#include "shell/config/ConfigError.h"
#include "util/Error.h"
#include "validation/SchemaSet.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace zolt::sagres {

using shell::MessageIcon;
using Status = GenerationResult::Status;
using EndMessage = GenerationResult::EndMessage;

// How the steps before the end of run finished.
struct GenerationRun::Outcome
{
    enum Kind { Completed, Stopped, Cancelled } kind = Completed;
    int check = 0;
    InputField focus = InputField::None;

    static Outcome stopped(const CheckVerdict &verdict, int check)
    {
        return {Stopped, check, verdict.focus};
    }
};

namespace {

const QString kAttention = QStringLiteral("Atenção");

// Sets a flag for the length of a scope, whatever way the scope is left.
class RunningFlag
{
public:
    explicit RunningFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    ~RunningFlag() { m_flag = false; }
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;

private:
    bool &m_flag;
};

QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const data::DatabaseError &e) {
        return e.message();
    } catch (const GenerationError &e) {
        return e.message();
    } catch (const config::ConfigError &e) {
        return e.message();
    } catch (const util::DataPacketError &e) {
        return e.message();
    } catch (const shell::AppException &e) {
        return e.message();
    } catch (const pcasp::PCASPError &e) {
        return e.message();
    } catch (const util::Error &e) { // a conversion, or any other error of ours
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

} // namespace

GenerationRun::GenerationRun(GenerationEnvironment environment, shell::Prompter &prompter,
                             RunMonitor &monitor)
    : m_environment(std::move(environment)), m_prompter(prompter), m_monitor(monitor),
      m_lookup(m_environment.database), m_validation(validation::SchemaSet::defaultFolder())
{
}

GenerationRun::~GenerationRun() = default;

QStringList GenerationRun::documentFiles()
{
    return {CadastrosAuxiliares::fileName(), LancamentosContabeis::fileName(),
            EmpenhoseRP::fileName()};
}

void GenerationRun::setDatabase(const QSqlDatabase &database)
{
    if (m_running)
        return;
    m_environment.database = database;
    m_lookup = SuiteLookup(database);
}

void GenerationRun::setPlanEngine(std::shared_ptr<const pcasp::IPCASP> engine)
{
    if (m_running)
        return;
    m_environment.PCASP_OBJ = std::move(engine);
}

GenerationResult GenerationRun::run(const GenerationInputs &inputs)
{
    if (m_running)
        throw std::logic_error("a generation run is already under way");
    RunningFlag running(m_running);
    loadContext(inputs);
    CheckContext checkContext{m_inputs,   m_environment, m_context,     m_lookup,
                              m_prompter, m_log,         m_courtTables, m_reportSink};
    PreGenerationChecks checks(checkContext);

    GenerationResult result;
    // The run's thread cannot look at "Cancelar" or Ctrl+C while it waits inside the engine; the
    // watcher cancels the waiting statement instead, within a fraction of a second.
    std::optional<data::StatementCanceller> canceller;
    canceller.emplace(m_environment.database, [this] {
        return m_context.Parar.load() || data::TerminationRequest::requested();
    });
    try {
        if (checks.run(1).kind == CheckVerdict::Refuse) {
            result.status = Status::Refused;
            result.stoppedAtCheck = 1;
            return result;
        }
        const Outcome outcome = runSteps(checks);
        result.stoppedAtCheck = outcome.check;
        result.focus = outcome.focus;
        if (outcome.kind == Outcome::Stopped)
            result.status = Status::StoppedByCheck;
        else if (outcome.kind == Outcome::Cancelled)
            result.status = Status::Cancelled;
    } catch (const SilentAbort &) {
        m_prompter.message(QStringLiteral("Operação Cancelada pelo Usuário!"),
                           QStringLiteral("Gerando Arquivo"), MessageIcon::Error);
        result.status = Status::Cancelled;
    } catch (...) {
        // A statement the watcher stopped fails with the engine's error; it was the user's cancel.
        if (canceller->fired() || m_context.Parar.load() || data::TerminationRequest::requested()) {
            m_context.Parar = true;
            m_prompter.message(QStringLiteral("Operação Cancelada pelo Usuário!"),
                               QStringLiteral("Gerando Arquivo"), MessageIcon::Error);
            result.status = Status::Cancelled;
        } else {
            result.status = Status::Failure;
            result.failure = std::current_exception();
            result.failureMessage = describe(result.failure);
        }
    }
    canceller.reset();
    m_trace.close();
    endOfRun(result);
    return result;
}

// Step 1: the run values and flags reflect this run alone.
void GenerationRun::loadContext(const GenerationInputs &inputs)
{
    m_inputs = inputs;
    RunContext &c = m_context;
    c.exerciseYear = m_environment.exerciseYear;
    // No month chosen: an empty period, and the first check stops the run.
    c.period = Period::fromText(inputs.month, c.yearNumber()).value_or(Period());
    c.entity = inputs.entity.trimmed();
    c.entityName = inputs.entityName;
    c.unit = inputs.unit;
    c.cpfContador = inputs.cpfContador;
    c.cpfGestor = inputs.cpfGestor;
    c.consolidated = inputs.consolidated;
    c.namespaceBase = m_environment.namespaceBase;
    c.entities = EntityScope();
    c.CaminhoTXT.clear();
    c.TipoNEMPG = QStringLiteral("P");
    c.zeros = QStringLiteral("000000");
    c.defaultBankAccountType.clear();
    c.resetFlags();
    m_log.reset();
    m_courtTables.clear();
}

GenerationRun::Outcome GenerationRun::runSteps(PreGenerationChecks &checks)
{
    GenerationParameters saved;
    saved.XML_CAMINHO = m_inputs.basePath;
    saved.XML_UNIDADE = m_inputs.unit;
    saved.XML_CONTADOR = m_inputs.cpfContador;
    saved.XML_GESTOR = m_inputs.cpfGestor;
    saved.write(m_environment.dataFolder);
    m_log.resetFile(m_environment.programFolder);
    m_monitor.errorLogReset();

    // The checks before the January stamping read one snapshot; the stamping commits on its
    // own; then the rest of the run (last checks and documents) reads a second one.
    std::optional<data::RunSnapshot> snapshot(std::in_place, m_environment.database);
    CheckVerdict verdict = checks.runRange(2, 15);
    if (!verdict.goesOn())
        return Outcome::stopped(verdict, checks.stoppedAt());
    Outcome outcome;
    if (!computeEntityScope(outcome))
        return outcome;
    verdict = checks.runRange(16, 27);
    if (!verdict.goesOn())
        return Outcome::stopped(verdict, checks.stoppedAt());
    if (m_context.period.isJanuary() && !confirmReferenceReset())
        return {Outcome::Stopped, 0, InputField::None};
    snapshot->end();
    snapshot.reset();
    prepareRunValues();
    snapshot.emplace(m_environment.database);
    // Read inside the documents' snapshot, so that they agree with it.
    m_context.payableUnits = terms::payableUnits(m_lookup, m_context);
    if (!prepareOutput(outcome))
        return outcome;
    verdict = checks.runRange(28, 30);
    if (!verdict.goesOn())
        return Outcome::stopped(verdict, checks.stoppedAt());

    if (!m_environment.designTimeUser.isEmpty() && m_inputs.user == m_environment.designTimeUser)
        m_trace.open(m_environment.diagnosticsFolder);
    const SendMarks sent = buildDocuments();
    snapshot->end();
    // What the documents sent is recorded only now that they are all in place.
    if (!sent.isEmpty())
        m_monitor.layoutTitle(QStringLiteral("10. GRAVANDO ... FORNECEDORES"));
    sent.GRAVA(m_environment.database, m_context);
    m_trace.save();
    return outcome;
}

// Step 6. A consolidated city hall whose typed managing unit has no entity would select
// nothing and break every query of the run; the user is told instead.
bool GenerationRun::computeEntityScope(Outcome &outcome)
{
    m_context.entities =
        EntityScope::compute(m_lookup, m_context.entity, m_context.unit, m_context.consolidated);
    if (!m_context.entities.selectsNothing())
        return true;
    m_prompter.message(QStringLiteral("Nenhuma Entidade Contábil Pertence à Unidade Gestora (") +
                           m_context.unit.trimmed() +
                           QStringLiteral(")!\rVerifique o Código da Unidade Gestora."),
                       kAttention, MessageIcon::Warning);
    outcome = {Outcome::Stopped, 0, InputField::Unit};
    return false;
}

// Before the January stamping: references moved to other months would be undone by it.
bool GenerationRun::confirmReferenceReset()
{
    const QList<CorrectedReferences::Count> found =
        CorrectedReferences::find(m_lookup, m_context.exerciseYear);
    if (found.isEmpty())
        return true;
    const bool yes =
        m_prompter.ask(CorrectedReferences::questionText(found), kAttention, MessageIcon::Warning);
    if (m_inputs.answers == QuestionPolicy::Stop)
        return false;
    if (m_inputs.answers == QuestionPolicy::Continue)
        return true;
    return yes;
}

// Steps 9 to 11.
void GenerationRun::prepareRunValues()
{
    // A row another user holds may keep the stamping waiting, at most the lock timeout; the
    // canceller stops the wait at "Cancelar".
    if (m_context.period.isJanuary()) {
        RunPreparation::stampJanuary(m_lookup, m_context.exerciseYear,
                                     m_environment.lockTimeoutSeconds);
    }
    m_context.TipoNEMPG = RunPreparation::numberingKind(m_lookup);
    m_context.defaultBankAccountType =
        RunPreparation::defaultBankAccountType(m_lookup, m_context.exerciseYear, m_context.entity);
}

// Steps 12 to 14: a fresh status list, the month folder, and a last look at "Cancelar" before
// anything is written.
bool GenerationRun::prepareOutput(Outcome &outcome)
{
    m_status.clear();
    m_validation.clear();
    m_context.Parar = false;
    m_context.zeros = QStringLiteral("000000");
    m_monitor.runStarted(layoutCount(m_context.period));
    m_context.CaminhoTXT =
        RunPreparation::monthFolder(m_inputs.basePath, m_context.period.monthText());
    RunPreparation::createFolder(m_context.CaminhoTXT);
    m_monitor.processEvents();
    if (!m_context.Parar)
        return true;
    m_prompter.message(QStringLiteral("Operação Cancelada!!"), kAttention, MessageIcon::Warning);
    outcome.kind = Outcome::Cancelled;
    return false;
}

// Step 17: the documents in the court's order. Each one is complete on disk or not there at
// all; a failure in one leaves the documents built before it in place.
SendMarks GenerationRun::buildDocuments()
{
    SqlQueryRunner queries(m_environment.database);
    LayoutRunner runner(m_context, m_log, m_status, queries, m_monitor);
    // Only what this run wrote is checked: a month without entries leaves no journal, and an
    // earlier run's file is not this delivery's.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    const auto validate = [&](const QString &document) {
        const QFileInfo file(QDir(m_context.CaminhoTXT).filePath(document));
        if (file.isFile() && file.lastModified() >= started)
            m_validation.check(m_context.CaminhoTXT, document, m_log, m_status);
    };
    CadastrosAuxiliares cadastros(runner, [this](const QString &text) { return askToStop(text); });
    cadastros.Gera_CadastrosAuxiliares();
    validate(QStringLiteral("CadastrosAuxiliares.xml"));
    m_status.documentFinished();
    LancamentosContabeis(runner, m_environment.PCASP_OBJ.get(), m_courtTables.cdsFONGRUPO(),
                         m_trace, m_inputs.entryStrategy)
        .Gera_LancamentosContabeis();
    validate(QStringLiteral("LancamentosContabeis.xml"));
    m_status.documentFinished();
    EmpenhoseRP(runner, m_courtTables).Gera_EmpenhoseRP();
    validate(QStringLiteral("EmpenhoseRP.xml"));
    m_status.documentFinished();
    return cadastros.marks();
}

// A question of a document that may stop the run; a fixed answer policy decides after the
// question is shown, as for the checks.
bool GenerationRun::askToStop(const QString &text)
{
    const bool yes = m_prompter.ask(text, QStringLiteral("Erro"), MessageIcon::Error);
    if (m_inputs.answers == QuestionPolicy::Stop)
        return true;
    if (m_inputs.answers == QuestionPolicy::Continue)
        return false;
    return yes;
}

void GenerationRun::endOfRun(GenerationResult &result)
{
    m_monitor.runEnded();
    if (m_log.hasErrors()) {
        try {
            m_log.save(m_environment.programFolder);
            result.errorLogSaved = true;
        } catch (...) {
            recordFailure(result);
        }
    }
    // A failed run has not delivered: its own message is the only one, never an end line that
    // suggests output.
    if (result.status == Status::Failure)
        return;
    // Nor is a cancelled one ever reported as generated, with errors or without.
    const bool cancelled = result.status == Status::Cancelled;
    if (cancelled && m_context.ARQUIVOEXPORTAR)
        return;
    if (m_log.hasErrors() && !cancelled) {
        m_prompter.message(
            QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"),
            kAttention, MessageIcon::Warning);
        result.endMessage = EndMessage::WithErrors;
    } else if (m_context.ARQUIVOEXPORTAR) {
        m_prompter.message(QStringLiteral("Arquivos Gerados Com Sucesso!"), kAttention,
                           MessageIcon::Information);
        result.endMessage = EndMessage::Success;
    } else {
        m_prompter.message(QStringLiteral("Nenhum Arquivo para Ser Exportado!"), kAttention,
                           MessageIcon::Warning);
        result.endMessage = EndMessage::NothingToExport;
    }
    if (result.status == Status::NothingToExport) {
        if (result.endMessage == EndMessage::WithErrors)
            result.status = Status::GeneratedWithErrors;
        else if (result.endMessage == EndMessage::Success)
            result.status = Status::GeneratedCorrectly;
    }
}

void GenerationRun::recordFailure(GenerationResult &result)
{
    if (result.status == Status::Failure)
        return;
    result.status = Status::Failure;
    result.failure = std::current_exception();
    result.failureMessage = describe(result.failure);
}

} // namespace zolt::sagres
