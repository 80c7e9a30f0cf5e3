/*
 * Implements generate for one entity and month, and hands a month range or several entities to
 * BatchGeneration. Options are read and checked in two passes, required inputs first and then
 * choices, before any workspace is opened. generate() then fills in the entity's defaults from the
 * suite database, opens the plan engine and runs a GenerationWorker. The worker's status listener
 * and its documentFinished signal together decide which document lines reach out. The result maps
 * to an ExitCode, while messages, questions and failure reasons go to err.
 */
#include "cli/GenerateCommand.h"

#include "cli/BatchGeneration.h"
#include "cli/CliPrompter.h"
#include "cli/ExitCode.h"
#include "cli/OptionParser.h"
#include "cli/PlanEngine.h"
#include "cli/RunPhaseLog.h"
#include "cli/SuiteDatabase.h"
#include "data/DatabaseError.h"
#include "data/FirebirdConnection.h"
#include "data/ServerAnswerWatch.h"
#include "data/SqlValue.h"
#include "data/TerminationRequest.h"
#include "sagres/GenerationForm.h"
#include "sagres/GenerationWorker.h"
#include "sagres/RunSetup.h"
#include "sagres/checks/InputChecks.h"
#include "sagres/checks/PdfReportSink.h"
#include "shell/EngineMessages.h"
#include "shell/config/ConfigError.h"
#include "util/CpfCnpj.h"
#include "util/Error.h"
#include "util/TextRoutines.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

namespace zolt::cli {

namespace {

using sagres::GenerationResult;
using sagres::InputChecks;
using Status = GenerationResult::Status;

// Parsed options: inputs goes to the worker, while unitOption and consolidated stay apart because
// their defaults come from the entity, which is known only once the database is open.
struct Options
{
    sagres::GenerationInputs inputs;
    QString unitOption;               // --unit, empty when not given
    std::optional<bool> consolidated; // --consolidated / --no-consolidated
};

// Description given to the parser, with the exit code table appended.
QString help()
{
    return QStringLiteral(
               "Gera os arquivos do SAGRES de um mês, como a janela \"Gerar Arquivos\": salva as "
               "entradas em TCEPIPARAM.ini, executa as verificações, grava os arquivos em "
               "SAIDA/<mês sem zero à esquerda>/ e o log de erros LOG_ERROS.XML na pasta do "
               "programa (ZOLT_HOME, ou a pasta do executável), onde também é lido o ZOLT.INI.\n"
               "\nImprime uma linha por elemento (Elemento, Registros, Arquivo, Situação) e o log "
               "de "
               "erros na saída padrão; as mensagens e perguntas do programa vão para a saída de "
               "erros.\n\nPadrões como na janela: --unit é o código SAGRES da entidade "
               "(CODAUDESP); "
               "consolidado quando a entidade é uma prefeitura (tipo 1).\n\nOs relatórios das "
               "verificações são gravados em PDF na pasta do mês (SAIDA/<mês>/), com o nome do "
               "relatório, e o caminho de cada um é impresso na saída padrão. O diálogo \"DIARIO "
               "TCE\" "
               "segue --answers: continue o fecha pelo botão de fechar (a execução prossegue), "
               "stop "
               "escolhe \"Vou efetuar!\".\n\nCtrl+C cancela a geração em menos de um segundo, "
               "também "
               "durante uma consulta longa ou a espera por um registro bloqueado; nenhum arquivo "
               "fica "
               "pela metade.\n\n"
               "Lote: --month 01-12 (ou uma lista, 01,03) e --entity 1,2,3 (ou all) geram "
               "cada entidade e mês num processo próprio, os meses de cada entidade em ordem; "
               "com várias entidades, cada uma em SAIDA/entidade-N/. Uma geração que falha não "
               "interrompe as outras; no fim, uma tabela (entidade, mês, situação, erros, tempo) "
               "e o código de saída da pior. As entidades vão uma após a outra; --jobs N roda N "
               "ao mesmo tempo, mas duas gerações simultâneas disputam o banco do exercício "
               "(esperas por bloqueio, numeração da conciliação).\n\n") +
           exitCodeHelp();
}

void addOptions(OptionParser &parser)
{
    parser.addOptions({
        {"month", "mês de referência: 01 a 12, 13 ou 14 (movimentos de encerramento) (obrigatório)",
         "MM"},
        {"entity", "código da entidade contábil (TABEMPRESA.EMPRESA) (obrigatório)", "N"},
        {"accountant", "CPF do contador responsável (obrigatório)", "CPF"},
        {"manager", "CPF do gestor responsável (obrigatório)", "CPF"},
        {"out", "pasta base de saída, que deve existir (obrigatória)", "PASTA"},
        {"unit", "código da unidade gestora (padrão: o da entidade)", "CODIGO"},
        {"consolidated", "exporta todas as entidades da unidade gestora"},
        {"no-consolidated", "exporta só a entidade informada"},
        {"answers",
         "resposta às perguntas das verificações: stop (interromper, padrão) ou continue "
         "(prosseguir)",
         "stop|continue"},
        {"user", "usuário do sistema (padrão: o usuário da sessão)", "NOME"},
        {"strategy",
         "leitura das contas correntes dos lançamentos: set (uma consulta por tipo no período, "
         "padrão) ou per-entry (uma consulta por lançamento e tipo); o arquivo é o mesmo",
         "set|per-entry"},
    });
}

// The month as the window's list gives it ("1" is taken as "01"); empty when not a month.
QString normalizedMonth(const QString &value)
{
    bool ok = false;
    const int month = value.trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 14)
        return QString();
    // Pads to two digits: "1" gives "01", "12" stays as it is, and "13" and "14" pass; "0", "15"
    // or "abc" give an empty string.
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

// Returns a usage-error message, or nothing when the options are complete.
std::optional<QString> readOptions(const OptionParser &parser, Options &o)
{
    // Every option is read trimmed, so an option made only of blanks counts as missing.
    const auto value = [&parser](const char *name) {
        return parser.value(QLatin1String(name)).trimmed();
    };
    if (!parser.positional().isEmpty())
        return QStringLiteral("Argumento inesperado: %1").arg(parser.positional().first());
    // Checked in this order, and the first problem wins: month, entity, accountant, manager, then
    // CPF validity, then the output folder.
    o.inputs.month = normalizedMonth(value("month"));
    if (o.inputs.month.isEmpty())
        return InputChecks::monthMissingText();
    o.inputs.entity = value("entity");
    if (o.inputs.entity.isEmpty())
        return InputChecks::entityMissingText();
    // The entity must parse as an integer, since generate() later looks it up with toInt.
    bool numeric = false;
    o.inputs.entity.toInt(&numeric);
    if (!numeric)
        return QStringLiteral("Entidade Contábil inválida: %1").arg(o.inputs.entity);
    o.inputs.cpfContador = value("accountant");
    // A CPF with no digits at all counts as missing; one that has digits is checked for validity
    // below.
    if (util::SO_NUMEROS(o.inputs.cpfContador).isEmpty())
        return InputChecks::accountantMissingText();
    o.inputs.cpfGestor = value("manager");
    if (util::SO_NUMEROS(o.inputs.cpfGestor).isEmpty())
        return InputChecks::managerMissingText();
    // Refused before anything is written, as the window's checks do.
    if (!util::CpfCnpj::isPersonalCpf(o.inputs.cpfContador))
        return InputChecks::accountantInvalidText(o.inputs.cpfContador);
    if (!util::CpfCnpj::isPersonalCpf(o.inputs.cpfGestor))
        return InputChecks::managerInvalidText(o.inputs.cpfGestor);
    o.inputs.basePath = value("out");
    if (!InputChecks::folderExists(o.inputs.basePath))
        return InputChecks::folderMissingText();
    return std::nullopt;
}

// Reads the optional choices. consolidated stays unset when neither flag is given, so that the
// entity decides later; two flags that contradict each other are a usage error.
std::optional<QString> readChoices(const OptionParser &parser, Options &o)
{
    const bool yes = parser.isSet(QStringLiteral("consolidated"));
    const bool no = parser.isSet(QStringLiteral("no-consolidated"));
    if (yes && no)
        return QStringLiteral("Use --consolidated ou --no-consolidated, não os dois.");
    if (yes || no)
        o.consolidated = yes;
    const QString answers = parser.value(QStringLiteral("answers")).trimmed();
    // An absent --answers means stop.
    if (answers.isEmpty() || answers == QLatin1String("stop"))
        o.inputs.answers = sagres::QuestionPolicy::Stop;
    else if (answers == QLatin1String("continue"))
        o.inputs.answers = sagres::QuestionPolicy::Continue;
    else
        return QStringLiteral("Valor inválido para --answers: %1 (use stop ou continue).")
            .arg(answers);
    const QString strategy = parser.value(QStringLiteral("strategy")).trimmed();
    // An absent --strategy means set.
    if (strategy.isEmpty() || strategy == QLatin1String("set"))
        o.inputs.entryStrategy = sagres::EntryStrategy::Set;
    else if (strategy == QLatin1String("per-entry"))
        o.inputs.entryStrategy = sagres::EntryStrategy::PerEntry;
    else
        return QStringLiteral("Valor inválido para --strategy: %1 (use set ou per-entry).")
            .arg(strategy);
    o.unitOption = parser.value(QStringLiteral("unit")).trimmed();
    o.inputs.user = parser.value(QStringLiteral("user")).trimmed();
    // Without --user, the USER environment variable is taken, falling back to USERNAME.
    if (o.inputs.user.isEmpty())
        o.inputs.user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return std::nullopt;
}

QString stateText(sagres::StatusState state)
{
    switch (state) {
    case sagres::StatusState::WithErrors:
        return QStringLiteral("Dados incorretos no arquivo");
    case sagres::StatusState::Correct:
        return QStringLiteral("Gerado com Sucesso");
    case sagres::StatusState::Filling:
        return QStringLiteral("Sendo Preenchido");
    case sagres::StatusState::NothingFound:
        return QStringLiteral("Nenhuma Informação Encontrada");
    }
    return QString();
}

// Prints nothing for an empty log. Otherwise it prints a count header and one tab-separated row
// per entry, with the solution flattened to one line by turning carriage returns and line breaks
// into spaces.
void printErrorLog(const sagres::ErrorLog &log, QTextStream &out)
{
    if (log.isEmpty())
        return;
    out << QStringLiteral("Log de erros (%1):").arg(log.entries().size()) << Qt::endl
        << QStringLiteral("SEQ\tTIPO\tID\tERRO\tSOLUÇÃO") << Qt::endl;
    for (const sagres::ErrorEntry &e : log.entries()) {
        out << e.SEQ << '\t' << e.TIPO << '\t' << e.ID << '\t' << e.ERRO << '\t'
            << CliPrompter::lines(e.SOLUCAO).replace(QLatin1Char('\n'), QLatin1Char(' '))
            << Qt::endl;
    }
}

// A stop by a check and a refusal both end with StoppedByCheck; Failure, and any status outside
// the switch, falls to ExitCode::Failure.
int exitCode(const GenerationResult &result)
{
    switch (result.status) {
    case Status::GeneratedCorrectly:
        return ExitCode::Ok;
    case Status::GeneratedWithErrors:
        return ExitCode::GeneratedWithErrors;
    case Status::NothingToExport:
        return ExitCode::NothingToExport;
    case Status::StoppedByCheck:
    case Status::Refused:
        return ExitCode::StoppedByCheck;
    case Status::Cancelled:
        return ExitCode::Interrupted;
    case Status::Failure:
        break;
    }
    return ExitCode::Failure;
}

} // namespace

QString GenerateCommand::summary() const
{
    return QStringLiteral("gera os arquivos do SAGRES de um mês (as mesmas verificações, "
                          "arquivos e log de erros da janela)");
}

namespace {

// The run on the suite database of the workspace's year; returns the exit code.
int generate(const config::Workspace &workspace, Options &options, QTextStream &out,
             QTextStream &err)
{
    // The connection lives until the function returns; the entity lookup, the exercise year and
    // the plan engine all read through db.
    const std::unique_ptr<data::FirebirdConnection> connection = workspace.openSuiteDatabase();
    const QSqlDatabase db = connection->database();

    // The entity's inputs as the window's picker sets them; --unit and --consolidated override.
    const auto entity = sagres::RunSetup::entity(db, options.inputs.entity.toInt());
    // An entity code absent from the database is a usage error (BadUsage), not a failure.
    if (!entity) {
        err << sagres::GenerationForm::entityNotFoundText(options.inputs.entity) << Qt::endl;
        return ExitCode::BadUsage;
    }
    options.inputs.entityName = entity->name;
    options.inputs.unit = options.unitOption.isEmpty() ? entity->unit : options.unitOption;
    // The no-unit warning is shown only when the unit comes from the entity; giving --unit
    // silences it.
    if (options.unitOption.isEmpty() && entity->warnNoUnit)
        err << CliPrompter::lines(sagres::GenerationForm::noUnitWarningText()) << Qt::endl;
    // --consolidated or --no-consolidated wins; otherwise the entity's own value is used.
    options.inputs.consolidated = options.consolidated.value_or(entity->consolidated);

    // The note only labels questions on err; the policy in inputs.answers is what the run applies.
    const QString note = options.inputs.answers == sagres::QuestionPolicy::Continue
                             ? QStringLiteral("prosseguir (--answers continue)")
                             : QStringLiteral("interromper (--answers stop)");
    CliPrompter prompter(err, note);
    // The run reads over a connection of its own, opened on its thread.
    sagres::GenerationEnvironment environment = sagres::GenerationEnvironment::fromWorkspace(
        workspace, QSqlDatabase(), sagres::RunSetup::exerciseYear(db, workspace.year()));
    // A plan that cannot be read matters only to a month with entries, which then fails; the
    // reason is told after the failure.
    QString planProblem;
    // Any exception from opening the plan is kept as text, so the run starts anyway.
    try {
        environment.PCASP_OBJ = openPlanEngine(db, workspace);
    } catch (const data::DatabaseError &error) {
        planProblem = error.message();
    } catch (const config::ConfigError &error) {
        planProblem = error.message();
    } catch (const std::exception &error) {
        planProblem = QString::fromUtf8(error.what());
    }
    // The run opens a connection of its own on its thread; Ctrl+C reaches it there as "Cancelar"
    // does, between records and inside a statement.
    sagres::GenerationWorker run(std::move(environment), workspace.suiteOpener(), prompter);
    // The checks' reports become PDF files in the month's folder; their paths go to the output.
    sagres::PdfReportSink reports([&out](const QString &path) {
        out << QStringLiteral("Relatório: ") << QDir::toNativeSeparators(path) << Qt::endl;
    });
    run.setReportSink(&reports);
    out << QStringLiteral("Elemento\tRegistros\tArquivo\tSituação") << Qt::endl;
    // A document's lines are printed once it is complete on disk: a document that fails or is
    // cancelled half-way (Ctrl+C) is thrown away, and no line may call it generated.
    QStringList pending;
    // phases is told when each layout starts, when each document finishes and when the run ends.
    RunPhaseLog phases;
    QString document;
    // A call with added true only marks a layout started and records its file. Every other call
    // queues a tab-separated line (element, records, file, state), with empty records shown as
    // "0"; the line waits until the document finishes.
    run.statusList().setListener([&](int, const sagres::StatusLine &line, bool added) {
        phases.layoutStarted();
        document = line.file;
        if (added)
            return;
        pending << line.element + QLatin1Char('\t') +
                       (line.records.isEmpty() ? QStringLiteral("0") : line.records) +
                       QLatin1Char('\t') + line.file + QLatin1Char('\t') + stateText(line.icon);
    });
    // A Ctrl+C that comes after a document's last record leaves it complete: only a document
    // that saw the cancel is left out.
    QObject::connect(&run, &sagres::GenerationWorker::documentFinished,
                     [&pending, &out, &phases, &document](bool sawCancel) {
                         // document holds the file of the last status line, so the phase log names
                         // the document that just closed.
                         phases.documentDone(document);
                         if (!sawCancel) {
                             for (const QString &line : std::as_const(pending))
                                 out << line << Qt::endl;
                         }
                         // The queue is cleared in both cases, so a cancelled document's lines
                         // never leak into a later document's output.
                         pending.clear();
                     });
    // Waits for the run's final result; the phase log and the error log are written after it.
    const GenerationResult result = run.runAndWait(options.inputs);
    phases.runDone();
    // The error log is printed whatever the status.
    printErrorLog(run.errorLog(), out);
    if (result.status == Status::Failure) {
        // A server that stopped answering is the reason, whatever statement it cut short.
        const QString silence = data::ServerAnswerWatch::explain(result.failureMessage);
        err << (silence.isEmpty() ? shell::EngineMessages::forUser(result.failureMessage) : silence)
            << Qt::endl;
        // The plan problem is told only alongside a failure; a run that ends otherwise never
        // mentions it.
        if (!planProblem.isEmpty())
            err << QStringLiteral("Plano de contas indisponível: %1")
                       .arg(shell::EngineMessages::forUser(planProblem))
                << Qt::endl;
    }
    // A stoppedAtCheck above zero names the check on err; with zero, only the exit code tells of
    // the stop.
    if (result.status == Status::StoppedByCheck && result.stoppedAtCheck > 0)
        err << QStringLiteral("Geração interrompida pela verificação %1.")
                   .arg(result.stoppedAtCheck)
            << Qt::endl;
    return exitCode(result);
}

} // namespace

// Batch requests bypass this parser, and BatchGeneration reads the same arguments itself. A single
// run parses, reads the options and choices, and then runs inside the workspace.
int GenerateCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // A range of months or several entities: one run per entity and month.
    if (BatchGeneration::requested(arguments))
        return BatchGeneration().run(arguments, out, err);
    OptionParser parser(name(), help());
    addOptions(parser);
    if (const auto early = parser.parse(arguments, out, err))
        return *early;
    Options options;
    if (auto problem = readOptions(parser, options))
        return parser.usageError(err, CliPrompter::lines(*problem));
    if (auto problem = readChoices(parser, options))
        return parser.usageError(err, *problem);
    try {
        // generate runs through inWorkspace; a DatabaseError or util::Error escaping it is written
        // to err, and the command ends with Failure.
        return inWorkspace(err, [&](const config::Workspace &workspace) {
            return generate(workspace, options, out, err);
        });
    } catch (const data::DatabaseError &error) {
        err << shell::EngineMessages::forUser(error.message()) << Qt::endl;
    } catch (const util::Error &error) {
        err << error.message() << Qt::endl;
    }
    return ExitCode::Failure;
}

} // namespace zolt::cli
